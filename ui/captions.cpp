/*
 * Ties Qt captions, tooltips and combo box items to text ids kept as dynamic properties on each
 * object. Each Set call stores the id (and its argument) and shows the text at once.
 * ReapplyCaptions later reads those properties back from a root and all its descendants and
 * redraws each text in the current language. InstallQtTranslations swaps Qt's own translator for
 * the chosen language.
 */
#include "ui/captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>
#include <QVariant>
#include <memory>

#include "texts/texts.h"

namespace kicktab {

namespace {

// The properties that keep a caption's id and its argument.
constexpr const char* kCaptionId = "kicktabCaptionId";
// Stored on the object itself. An object never tagged returns an invalid QVariant and is skipped.
constexpr const char* kCaptionArgument = "kicktabCaptionArgument";
constexpr const char* kToolTipId = "kicktabToolTipId";
constexpr const char* kToolTipArgument = "kicktabToolTipArgument";
// A QVariantList of ints, one per combo box item, by position.
constexpr const char* kItemIds = "kicktabItemIds";

QString TextOf(TextId id, const QString& argument) {
    const std::string_view text = Text(id);
    // A text without arguments is shown as it is, so a literal '%' in it is never treated as a
    // placeholder.
    if (ArgumentCount(id) == 0) return QString::fromUtf8(text.data(), qsizetype(text.size()));
    return QString::fromStdString(FormatText(text, {argument.toStdString()}));
}

TextId IdOf(const QVariant& value) { return static_cast<TextId>(value.toInt()); }

// QLabel and QAbstractButton are QWidgets too, so they must be tested before the plain widget,
// which falls back to its window title.
void ShowCaption(QObject* object, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        menu->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
        // Resizes the label to the new text's length, which differs between languages.
        label->adjustSize();
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        widget->setWindowTitle(text);
    }
}

void ShowToolTip(QObject* object, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(object))
        action->setToolTip(text);
    else if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setToolTip(text);
}

void ReapplyOne(QObject* object) {
    if (const QVariant id = object->property(kCaptionId); id.isValid())
        ShowCaption(object, TextOf(IdOf(id), object->property(kCaptionArgument).toString()));
    if (const QVariant id = object->property(kToolTipId); id.isValid())
        ShowToolTip(object, TextOf(IdOf(id), object->property(kToolTipArgument).toString()));
    if (auto* box = qobject_cast<QComboBox*>(object)) {
        const QVariantList ids = box->property(kItemIds).toList();
        // Bounded by both lists. Items beyond the stored ids keep their text, and ids beyond the
        // items are ignored.
        for (int i = 0; i < ids.size() && i < box->count(); ++i)
            box->setItemText(i, TextOf(IdOf(ids[i]), {}));
    }
}

}  // namespace

void SetCaption(QObject* object, TextId id, const QString& argument) {
    object->setProperty(kCaptionId, static_cast<int>(id));
    object->setProperty(kCaptionArgument, argument);
    ShowCaption(object, TextOf(id, argument));
}

void SetToolTipCaption(QObject* object, TextId id, const QString& argument) {
    object->setProperty(kToolTipId, static_cast<int>(id));
    object->setProperty(kToolTipArgument, argument);
    ShowToolTip(object, TextOf(id, argument));
}

void SetItemCaptions(QComboBox* box, std::initializer_list<TextId> ids) {
    QVariantList list;
    for (const TextId id : ids) {
        // Existing items are relabelled by position and missing ones are appended. Items past the
        // last id stay as they are.
        if (list.size() < box->count())
            box->setItemText(int(list.size()), TextOf(id, {}));
        else
            box->addItem(TextOf(id, {}));
        list.append(static_cast<int>(id));
    }
    box->setProperty(kItemIds, list);
}

void ReapplyCaptions(QObject* root) {
    ReapplyOne(root);
    // findChildren searches recursively by default, so every tagged descendant is redrawn after
    // the root.
    for (QObject* object : root->findChildren<QObject*>()) ReapplyOne(object);
}

void InstallQtTranslations(Language language) {
    // Qt's own texts: one translator, replaced at each change.
    static std::unique_ptr<QTranslator> qtTexts;
    // The old translator is removed before the unique_ptr destroys it. If the new one fails to
    // load, no Qt translator stays installed.
    if (qtTexts) QCoreApplication::removeTranslator(qtTexts.get());
    qtTexts = std::make_unique<QTranslator>();
    const QString name =
        language == Language::English ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_ja");
    if (qtTexts->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts.get());
}

}  // namespace kicktab
