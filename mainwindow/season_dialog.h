// 「シーズンを選んで取得…」: a small dialog that asks for a season's year and
// division and shows the address that choice fetches.
#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QSpinBox;

namespace kicktab {

struct SeasonChoice {
    int Year = 0;
    int DivisionIndex = 0;  // 0 J1, 1 J2, 2 J3
};

class SeasonDialog : public QDialog {
  public:
    // addressOf: the address a choice fetches (the settings' template filled in).
    SeasonDialog(SeasonChoice start, std::function<QString(SeasonChoice)> addressOf,
                 QWidget* parent = nullptr);

    SeasonChoice Choice() const;
    void SetChoice(SeasonChoice choice);
    QString Address() const;  // as the dialog shows it

  private:
    void ShowAddress();

    std::function<QString(SeasonChoice)> addressOf_;
    QSpinBox* year_;
    QComboBox* division_;
    QLabel* address_;
};

}  // namespace kicktab
