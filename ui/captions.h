// Captions that follow the language: a widget or action is given its text
// by catalogue id, and keeps the id, so that a change of language sets every
// caption again (ReapplyCaptions) without the window being built anew.
#pragma once

#include <QString>
#include <initializer_list>

#include "texts/language.h"
#include "texts/text_id.h"

class QAction;
class QComboBox;
class QMenu;
class QObject;
class QWidget;

namespace kicktab {

// The text of a QAction, a QMenu's title, a QLabel (sized to it) or a
// button; argument fills %1 of a text that takes one.
void SetCaption(QObject* object, TextId id, const QString& argument = {});
// The tool tip of a QWidget or a QAction.
void SetToolTipCaption(QObject* object, TextId id, const QString& argument = {});
// The first items of a combo box, in order (added where the box has fewer).
void SetItemCaptions(QComboBox* box, std::initializer_list<TextId> ids);

// Sets again every caption of root and of the objects below it, in the
// texts of the current language.
void ReapplyCaptions(QObject* root);

// Qt's own texts (its dialogs and standard buttons) in language, from Qt's
// translations where they are installed; the program's own texts follow
// SetLanguage.
void InstallQtTranslations(Language language);

}  // namespace kicktab
