/*
 * Builds a dialog from a year spin box, a J1/J2/J3 box and a selectable address label. Every
 * change to the year or division asks addressOf_ for the address of the new choice and puts it on
 * the label. Choice reads the two controls back, and Address returns what the label shows.
 */
#include "mainwindow/season_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace kicktab {

namespace {

// The league's first season, and room for the years to come.
constexpr int kFirstSeason = 1993;
constexpr int kLastSeason = 2100;

}  // namespace

SeasonDialog::SeasonDialog(SeasonChoice start, std::function<QString(SeasonChoice)> addressOf,
                           QWidget* parent)
    : QDialog(parent), addressOf_(std::move(addressOf)) {
    setObjectName(QStringLiteral("SeasonDialog"));
    setWindowTitle(QtText(TextId::SeasonDialogTitle));

    year_ = new QSpinBox(this);
    year_->setObjectName(QStringLiteral("SeasonYear"));
    // setValue clamps to this range, so a start year of 0 shows as 1993 and 2150 as 2100.
    year_->setRange(kFirstSeason, kLastSeason);
    division_ = new QComboBox(this);
    division_->setObjectName(QStringLiteral("SeasonDivision"));
    // The items' order is the DivisionIndex order, since Choice returns the box's index as it
    // stands.
    division_->addItems({QStringLiteral("J1"), QStringLiteral("J2"), QStringLiteral("J3")});
    address_ = new QLabel(this);
    address_->setObjectName(QStringLiteral("SeasonAddress"));
    // Selectable so the address can be copied; with word wrap, a long address breaks over lines
    // within at least 360 pixels.
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    address_->setWordWrap(true);
    address_->setMinimumWidth(360);

    auto* form = new QFormLayout;
    form->addRow(QtText(TextId::SeasonDialogYear), year_);
    form->addRow(QtText(TextId::SeasonDialogDivision), division_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QtText(TextId::SeasonDialogFetch));
    buttons->button(QDialogButtonBox::Cancel)->setText(QtText(TextId::CancelButton));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(address_);
    layout->addWidget(buttons);

    // Runs before the change signals are connected, so the start values run ShowAddress once,
    // inside SetChoice, rather than once per control.
    SetChoice(start);
    connect(year_, &QSpinBox::valueChanged, this, [this] { ShowAddress(); });
    connect(division_, &QComboBox::currentIndexChanged, this, [this] { ShowAddress(); });
}

SeasonChoice SeasonDialog::Choice() const { return {year_->value(), division_->currentIndex()}; }

void SeasonDialog::SetChoice(SeasonChoice choice) {
    year_->setValue(choice.Year);
    division_->setCurrentIndex(
        choice.DivisionIndex >= 0 && choice.DivisionIndex < 3 ? choice.DivisionIndex : 0);
    ShowAddress();
}

// The label's text, which stays empty when no addressOf_ was given.
QString SeasonDialog::Address() const { return address_->text(); }

void SeasonDialog::ShowAddress() {
    if (addressOf_) address_->setText(addressOf_(Choice()));
}

}  // namespace kicktab
