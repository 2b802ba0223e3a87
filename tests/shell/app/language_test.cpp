// The window in each language of the catalogue, chosen before it is made as the program's
// start does: every control that shows (the table's too, and the animation's button while it
// runs), the screen reader's words, the help and the save window's texts of ours are in that
// language, and every text fits the place the window gives it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "core/text/catalogue.h"
#include "shell/app/helpwindow.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/qttext.h"
#include "shell/widgets/stringgrid.h"
#include "shell/worksheet/savedialog.h"
#include "support/activewindow.h"
#include "support/languagescope.h"
#include "support/waituntil.h"

namespace vs {
namespace {

using test::waitUntil;

QString plainWords(std::string_view text) {
    return qtText(text).remove(QRegularExpression(QStringLiteral("<[^>]*>|&\\w+;")));
}

// The words only the German catalogue uses: five letters or more, of a German text as written
// there, in no text of the chosen language in any case ("Verschiebung" is German, the file
// verschiebung.png not).
QSet<QString> germanWords() {
    const auto chosen = static_cast<std::size_t>(
        std::find_if(languages().begin(), languages().end(),
                     [](const CatalogueLanguage& l) { return l.code == languageCode(); }) -
        languages().begin());
    QSet<QString> other;
    QSet<QString> german;
    const QRegularExpression wordPattern(QStringLiteral("\\w{5,}"));
    const auto collect = [&wordPattern](std::string_view text, QSet<QString>& into, bool lower) {
        for (const auto& match : wordPattern.globalMatch(plainWords(text))) {
            into.insert(lower ? match.captured().toLower() : match.captured());
        }
    };
    for (const CatalogueText& entry : catalogueTexts()) {
        collect(entry.texts[0], german, false);
        collect(entry.texts[chosen], other, true);
    }
    for (const LessonText& entry : catalogueLessonTexts()) {
        collect(entry.texts[0], german, false);
        collect(entry.texts[chosen], other, true);
    }
    QSet<QString> only;
    for (const QString& word : german) {
        if (!other.contains(word.toLower())) {
            only.insert(word);
        }
    }
    return only;
}

// What in `text` is German: an umlaut or "ß", or a word of the German catalogue; empty if none.
QString germanIn(const QString& text, const QSet<QString>& words) {
    static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
    if (const auto match = umlaut.match(text); match.hasMatch()) {
        return match.captured();
    }
    static const QRegularExpression word(QStringLiteral("\\w+"));
    for (const auto& match : word.globalMatch(text)) {
        if (words.contains(match.captured())) {
            return match.captured();
        }
    }
    return {};
}

// One text of the window: where it stands, and whether it fits there (empty, or why not).
struct ShownText {
    QString where;
    QString text;
    QString misfit;
};

QString name(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString tooWide(int needed, int room) {
    return needed <= room ? QString() : QStringLiteral("needs %1 px, has %2").arg(needed).arg(room);
}

// A caption that sticks out of its parent panel is cut off there.
QString outsideParent(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr || parent->rect().contains(widget->geometry())) {
        return {};
    }
    return QStringLiteral("sticks out of %1").arg(name(parent));
}

QString buttonMisfit(const QAbstractButton* button) {
    const QFontMetrics metrics(button->font());
    const int needed = metrics.horizontalAdvance(button->text());
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        const QString wide = tooWide(needed, contents.width());
        return wide.isEmpty() ? outsideParent(button) : wide;
    }
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return tooWide(needed + 2 * margin, button->width());
}

// A label's lines stand one line spacing apart; the last one needs the height of its glyphs.
QString labelMisfit(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, 10000, 10000), static_cast<int>(label->alignment()), text);
    int ink = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        ink = std::max(ink, metrics.tightBoundingRect(line).height());
    }
    const int height =
        static_cast<int>(text.count(QLatin1Char('\n'))) * metrics.lineSpacing() + ink;
    const QRect room = label->contentsRect();
    if (height > room.height()) {
        return QStringLiteral("%1 px high, has %2").arg(height).arg(room.height());
    }
    const QString wide = tooWide(needed.width(), room.width());
    return wide.isEmpty() ? outsideParent(label) : wide;
}

// Every text the shown widgets of `window` show or a screen reader says.
std::vector<ShownText> shownTexts(QWidget& window) {
    std::vector<ShownText> texts{{QStringLiteral("window title"), window.windowTitle(), {}}};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->isWindow()) {
            continue;
        }
        const QString where = name(widget);
        if (QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget)) {
            texts.push_back(
                {where + QStringLiteral(" (name)"), access->text(QAccessible::Name), {}});
            texts.push_back({where + QStringLiteral(" (description)"),
                             access->text(QAccessible::Description),
                             {}});
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            texts.push_back({where, label->text(), labelMisfit(label)});
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts.push_back({where, button->text(), buttonMisfit(button)});
        } else if (auto* panel = qobject_cast<Panel*>(widget)) {
            texts.push_back(
                {where, panel->caption(),
                 tooWide(QFontMetrics(panel->font()).horizontalAdvance(panel->caption()),
                         panel->width())});
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            // The memo wraps its lines at its width; what does not fit below would scroll.
            const bool scrolls = memo->verticalScrollBar()->maximum() > 0;
            texts.push_back({where, memo->toPlainText(),
                             scrolls ? QStringLiteral("does not show all its lines") : QString()});
        } else if (auto* grid = qobject_cast<StringGrid*>(widget)) {
            const QFontMetrics metrics(grid->font());
            for (int row = 0; row < grid->RowCount(); ++row) {
                for (int column = 0; column < grid->ColCount(); ++column) {
                    const QString cell = grid->Cells(column, row);
                    // The cell's text starts 2 pixels inside it.
                    texts.push_back(
                        {QStringLiteral("%1 cell %2, %3").arg(where).arg(column).arg(row), cell,
                         tooWide(metrics.horizontalAdvance(cell) + 2, grid->columnWidth(column))});
                }
            }
        }
    }
    return texts;
}

// Every language of the catalogue.
std::vector<std::string> catalogueCodes() {
    std::vector<std::string> codes;
    for (const CatalogueLanguage& language : languages()) {
        codes.emplace_back(language.code);
    }
    return codes;
}

class LanguageTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { ASSERT_TRUE(test::showActive(window)); }

    bool isGerman() const { return GetParam() == "de"; }

    // Each text fits, and none is German where another language was chosen.
    void expectAll(const std::vector<ShownText>& texts, const char* when) {
        for (const ShownText& shown : texts) {
            const std::string where = shown.where.toStdString() + " " + when;
            EXPECT_TRUE(shown.text.isEmpty() || shown.misfit.isEmpty())
                << where << ": \"" << shown.text.toStdString() << "\" "
                << shown.misfit.toStdString();
            if (!isGerman()) {
                const QString german = germanIn(shown.text, m_germanWords);
                EXPECT_TRUE(german.isEmpty()) << where << ": \"" << shown.text.toStdString()
                                              << "\" has German: " << german.toStdString();
            }
        }
    }

    LanguageScope language{GetParam()};  // before the window, as the program's start does
    TFInter window;

private:
    QSet<QString> m_germanWords = germanWords();
};

TEST_P(LanguageTest, EveryShownTextIsInTheLanguageAndFitsItsPlace) {
    auto* table = window.control<QCheckBox>("CB7");
    ASSERT_NE(table, nullptr);
    table->click();
    ASSERT_TRUE(waitUntil([this] {
        QWidget* grid = window.control("SG1");
        return grid != nullptr && grid->isVisible();
    }));
    // A point, so that the table and the drawing's description have numbers to show.
    QWidget* paper = window.control("PaintBox1");
    QTest::mouseClick(paper, Qt::LeftButton, {}, QPoint(411, 311));
    ASSERT_TRUE(waitUntil([this] { return window.engine().scene().PointCount == 1; }));
    QApplication::processEvents();
    const std::vector<ShownText> texts = shownTexts(window);
    ASSERT_GT(texts.size(), 60U) << "the walk found too few texts to be the whole window";
    expectAll(texts, "with the table shown");
    EXPECT_EQ(window.windowTitle(), qtText(TextId::WindowTitle));
    EXPECT_EQ(window.control<StringGrid>("SG1")->Cells(1, 1),
              QStringLiteral("0%1").arg(qtText(decimalSeparator())) + QLatin1Char('5'));
    if (GetParam() == "en") {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Affine Motion: Translation"));
        EXPECT_EQ(window.control<StringGrid>("SG1")->Cells(1, 1), QStringLiteral("0.5"));
    } else if (isGerman()) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Affine Bewegung: Verschiebung"));
        EXPECT_EQ(window.control<StringGrid>("SG1")->Cells(1, 1), QStringLiteral("0,5"));
    }

    // The animation's button says what stops it while it runs.
    auto* animation = window.control<QPushButton>("D2");
    ASSERT_NE(animation, nullptr);
    const QString atRest = animation->text();
    animation->click();
    ASSERT_NE(animation->text(), atRest);
    expectAll({{QStringLiteral("D2"), animation->text(), buttonMisfit(animation)}},
              "while the animation runs");
    animation->click();
    EXPECT_EQ(animation->text(), atRest);
}

TEST_P(LanguageTest, TheHelpAndTheSaveWindowSpeakTheLanguage) {
    QTest::keyClick(&window, Qt::Key_F1);
    auto* help = window.findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(waitUntil([help] { return help->isVisible(); }));
    std::vector<ShownText> texts{{QStringLiteral("help title"), help->windowTitle(), {}},
                                 {QStringLiteral("help text"), help->plainText(), {}}};
    for (QWidget* part : help->findChildren<QWidget*>()) {
        texts.push_back({name(part), part->accessibleName(), {}});
        if (auto* button = qobject_cast<QPushButton*>(part)) {
            texts.push_back({name(button), button->text(), buttonMisfit(button)});
        }
    }
    expectAll(texts, "in the help");
    EXPECT_GT(help->plainText().size(), 2000) << "the lesson's whole help page";

    SaveDialog save(&window, QDir::tempPath());
    std::vector<ShownText> saving{
        {QStringLiteral("save title"), save.windowTitle(), {}},
        {QStringLiteral("save name"), save.accessibleName(), {}},
        {QStringLiteral("save description"), save.accessibleDescription(), {}},
        {QStringLiteral("save file"), save.selectedFiles().value(0), {}}};
    for (const auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType,
                             QFileDialog::Accept, QFileDialog::Reject}) {
        saving.push_back({QStringLiteral("save label"), save.labelText(label), {}});
    }
    for (const QString& type : save.nameFilters()) {
        saving.push_back({QStringLiteral("save type"), type, {}});
    }
    expectAll(saving, "in the save window");
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LanguageTest, ::testing::ValuesIn(catalogueCodes()),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace vs
