/*
 * Checks the intro form TForm_Text from outside: its rules text, its layout and window flags, the
 * fonts it ends up with, and the keys that close it. A global environment makes the QApplication
 * before the first test, since no widget may be built without one. The first three tests read the
 * fixture's form without showing it. The key test builds and shows its own forms, because focus
 * and key presses need a window on screen.
 */
#include "AngledLabel.h"
#include "StandInFonts.h"
#include "Unit_Text1.h"
#include "QtApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Registration happens during static initialisation, so it is in place before the tests run. The
// test framework takes ownership of the environment and deletes it; the pointer kept here must not
// be deleted.
[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment({"shell_tests"}));

// The rules as the game has always shown them, paragraph by paragraph.
const char* const kRules[] = {
    "",
    "Дорогие друзья!",
    "",
    "В этой игре вам предстоит делать то же, что и всегда: искать ",
    "коды, т.е. цифры от 1 до 20. Нашли цифру - кликнули на ней, цифра ",
    "исчезла. И так надо найти все цифры. Очередность поиска цифр не ",
    "существенна. В нижней части окна можно контролировать статус ",
    "своего поиска.",
    "",
    "Каждый уровень ограничен пятью минутами.",
    "",
    "Игра состоит из 3 уровней и содержит 3 бонусных кода, которые ",
    "надо вводить на нашем сайте.",
    "",
    "Коды \"спрятаны\" в игре начиная со ВТОРОГО уровня.",
    "",
    "Удачи!!!                                                                   Команда Morvane.",
};

// Each test gets a newly built form, so changes made to it in one test can't reach the next.
class IntroWindow : public ::testing::Test {
protected:
    TForm_Text form{QStringLiteral("Зорвик 5 - Калюрм"), 15};
};

}  // namespace

TEST_F(IntroWindow, RulesTextIsTheSeventeenParagraphsCentred)
{
    QTextDocument* doc = form.RichEdit1->document();
    // An assertion that ends the test, because the loop below indexes kRules by block: with 17
    // entries the last valid index is 16, and an extra block would read past the array.
    ASSERT_EQ(doc->blockCount(), 17);
    int i = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++i) {
        EXPECT_EQ(b.text().toStdString(), kRules[i]) << "paragraph " << i + 1;
        // The mask drops the vertical alignment bits, which would otherwise make the comparison
        // fail on a centred paragraph.
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
            << "paragraph " << i + 1;
    }
    // The last literal above: the 67 spaces between greeting and signature, and the one inside it.
    EXPECT_EQ(QString::fromUtf8(kRules[16]).count(u' '), 67 + 1);
}

TEST_F(IntroWindow, FurnitureSitsWhereTheFormPutsIt)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Зорвик 5 - Калюрм               Интро"));
    EXPECT_EQ(form.size(), QSize(428, 288));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.windowType(), Qt::Window);  // a dialog would get no task-bar entry
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    EXPECT_EQ(form.Panel1->geometry(), QRect(8, 8, 410, 241));
    // Positions are relative to the parent widget. The numbers leave one pixel on every side
    // within Panel1's size: 1 + 408 + 1 = 410 and 1 + 239 + 1 = 241.
    EXPECT_EQ(form.RichEdit1->geometry(), QRect(1, 1, 408, 239));
    EXPECT_EQ(form.BitBtn1->geometry(), QRect(176, 255, 75, 25));
    EXPECT_EQ(form.JvLabel1->geometry().topLeft(), QPoint(336, 245));
    EXPECT_EQ(form.BitBtn1->text(), QStringLiteral("EN"));
    EXPECT_FALSE(form.BitBtn1->icon().isNull());
    EXPECT_EQ(form.JvLabel1->caption(), QStringLiteral("3 кода"));
    EXPECT_EQ(form.JvLabel1->angle(), 20);
    EXPECT_EQ(form.JvLabel1->shadowSize(), 3);

    EXPECT_TRUE(form.RichEdit1->isReadOnly());
    EXPECT_EQ(form.RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form.RichEdit1->palette().color(QPalette::Base), QColor(0, 128, 0));
    EXPECT_EQ(form.RichEdit1->palette().color(QPalette::Text), QColor(Qt::white));
}

TEST_F(IntroWindow, TextIsTheTahomaStandInBoldAndCyrillic)
{
    // The rules are running Cyrillic text, set in a face of Tahoma's build whose letters are
    // evenly spaced: no letter leaves a gap after it wider than a word space's half.
    const QFontInfo rules(form.RichEdit1->font());
    // QFontInfo reports the font actually matched, not the one asked for, so a silent fallback to
    // another face fails here.
    EXPECT_EQ(rules.family(), QStringLiteral("DejaVu Sans Condensed"));
    EXPECT_TRUE(rules.bold());
    EXPECT_EQ(rules.pixelSize(), 11);
    const QFontMetricsF metrics(form.RichEdit1->font());
    const double space = metrics.horizontalAdvance(u' ');
    for (QChar c : QStringLiteral("КаждыйуровеньнижнейминутамиЖЫ")) {
        // The blank left after the glyph's ink: with an advance of 7 and ink ending at 6 the gap
        // is 1, which passes if a space is 4 wide.
        const double gap = metrics.horizontalAdvance(c) - metrics.boundingRect(c).right();
        EXPECT_LT(gap, space / 2) << QString(c).toStdString();
    }
    const QFontInfo label(form.JvLabel1->font());
    EXPECT_EQ(label.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(label.pixelSize(), 16);
    EXPECT_TRUE(QFontMetrics(form.RichEdit1->font()).inFontUcs4(U'Ж'));
}

TEST_F(IntroWindow, EnterAndSpaceCloseItWithOkButEscapeDoesNot)
{
    struct Case { const char* name; Qt::Key key; bool focusOnText; bool closes; };
    const Case cases[] = {
        {"Enter", Qt::Key_Return, false, true},
        {"keypad Enter", Qt::Key_Enter, false, true},
        {"Space", Qt::Key_Space, false, true},
        {"Enter after a click in the text", Qt::Key_Return, true, true},
        {"Escape", Qt::Key_Escape, false, false},
    };
    for (const Case& c : cases) {
        // A new form for each case, since an earlier key leaves its mark on visibility and result.
        TForm_Text f(QStringLiteral("Зорвик 2 - Гляцерон"), 3);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f)) << c.name;
        QWidget* target = c.focusOnText ? static_cast<QWidget*>(f.RichEdit1) : f.BitBtn1;
        if (c.focusOnText)
            f.RichEdit1->setFocus(Qt::MouseFocusReason);
        // Without focusOnText nothing sets the focus, so this also requires the button to have it
        // as soon as the form is shown.
        EXPECT_TRUE(target->hasFocus()) << c.name;
        QTest::keyClick(target, c.key);
        EXPECT_EQ(f.isVisible(), !c.closes) << c.name;
        // Rejected is 0, also a dialog's result before it is closed, so for Escape it is the
        // visibility check above that proves the form stayed open.
        EXPECT_EQ(f.result(), c.closes ? QDialog::Accepted : QDialog::Rejected) << c.name;
    }
}
