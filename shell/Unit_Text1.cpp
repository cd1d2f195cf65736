#include "Unit_Text1.h"

#include "AngledLabel.h"
#include "FrameWatch.h"
#include "OkGlyph.h"
#include "StandInFonts.h"
#include "WindowSizing.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>

TForm_Text* Form_Text = nullptr;

namespace {

QFont tahoma(int pixelHeight)
{
    QFont f(StandInFonts::tahoma());
    f.setPixelSize(pixelHeight);
    return f;
}

}  // namespace

QString TForm_Text::captionFor(const QString& episodeTitle, int introSpaces)
{
    return episodeTitle + QString(introSpaces, QLatin1Char(' ')) + QStringLiteral("Интро");
}

QStringList TForm_Text::rulesText()
{
    // Lines 4 to 8 are one sentence laid out as five centred paragraphs; the last line holds
    // the greeting and the signature apart by a long run of spaces.
    return {
        QString(),
        QStringLiteral("Дорогие друзья!"),
        QString(),
        QStringLiteral("В этой игре вам предстоит делать то же, что и всегда: искать "),
        QStringLiteral("коды, т.е. цифры от 1 до 20. Нашли цифру - кликнули на ней, цифра "),
        QStringLiteral("исчезла. И так надо найти все цифры. Очередность поиска цифр не "),
        QStringLiteral("существенна. В нижней части окна можно контролировать статус "),
        QStringLiteral("своего поиска."),
        QString(),
        QStringLiteral("Каждый уровень ограничен пятью минутами."),
        QString(),
        QStringLiteral("Игра состоит из 3 уровней и содержит 3 бонусных кода, которые "),
        QStringLiteral("надо вводить на нашем сайте."),
        QString(),
        QStringLiteral("Коды \"спрятаны\" в игре начиная со ВТОРОГО уровня."),
        QString(),
        QStringLiteral("Удачи!!!") + QString(67, QLatin1Char(' ')) + QStringLiteral("Команда Morvane."),
    };
}

TForm_Text::TForm_Text(const QString& episodeTitle, int introSpaces, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // A plain top-level window, not a dialog: task bars leave out dialogs, and each window in
    // turn is the program's one task-bar entry.
    setObjectName(QStringLiteral("Form_Text"));
    setWindowTitle(captionFor(episodeTitle, introSpaces));
    // Task bars that show the short name show the program's title.
    setWindowIconText(episodeTitle);
    setFixedSize(428, 288);
    setFont(tahoma(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);

    // Created first, so the panel lies above it and hides the label's top four pixels.
    JvLabel1 = new AngledLabel(QStringLiteral("3 кода"), this);
    JvLabel1->setObjectName(QStringLiteral("JvLabel1"));
    QFont labelFont = tahoma(16);
    labelFont.setBold(true);
    labelFont.setItalic(true);
    labelFont.setUnderline(true);
    JvLabel1->setFont(labelFont);
    JvLabel1->setTextColour(QColor(128, 128, 128));
    JvLabel1->setAngle(20);
    JvLabel1->setShadow(3, pal.color(QPalette::Light));  // the button-highlight colour
    JvLabel1->setGeometry(336, 245, 61, 39);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(8, 8, 410, 241);

    RichEdit1 = new QTextEdit(Panel1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(1, 1, 408, 239);
    RichEdit1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setWordWrapMode(QTextOption::WordWrap);
    // The box may take the focus by a click but never by Tab: the button keeps it.
    RichEdit1->setFocusPolicy(Qt::ClickFocus);
    QPalette editPal = RichEdit1->palette();
    editPal.setColor(QPalette::Base, QColor(0, 128, 0));
    editPal.setColor(QPalette::Text, Qt::white);
    RichEdit1->setPalette(editPal);
    QFont editFont(StandInFonts::tahomaText());
    editFont.setPixelSize(11);
    editFont.setBold(true);
    // Set a little tighter, as Tahoma's bold runs: the rules keep the lines they were written in.
    editFont.setLetterSpacing(QFont::PercentageSpacing, 96);
    RichEdit1->setFont(editFont);
    RichEdit1->document()->setDocumentMargin(2);

    QTextCursor cursor(RichEdit1->document());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCharFormat white;
    white.setForeground(Qt::white);
    white.setFont(editFont);
    const QStringList rules = rulesText();
    for (int i = 0; i < rules.size(); ++i) {
        if (i == 0)
            cursor.setBlockFormat(centred);
        else
            cursor.insertBlock(centred, white);
        cursor.insertText(rules[i], white);
    }
    RichEdit1->moveCursor(QTextCursor::Start);

    BitBtn1 = new QPushButton(OkGlyph::icon(), QStringLiteral("EN"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(176, 255, 75, 25);
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(true);
    BitBtn1->setFocusPolicy(Qt::StrongFocus);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    BitBtn1->setFocus();
}

void TForm_Text::keyPressEvent(QKeyEvent* event)
{
    // The window has no cancel button: Escape leaves it open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm_Text::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_placed) {
        centre();
        m_placed = true;
    }
}

void TForm_Text::centre()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect(0, 0, width(), height());
    const QMargins frame = FrameWatch::frameOf(*this);
    const auto at = window_sizing::centreOnDesktop(
        desktop.x(), desktop.y(), desktop.width(), desktop.height(),
        width() + frame.left() + frame.right(), height() + frame.top() + frame.bottom());
    // Placed by its client area, whose corner sits inside the frame's.
    setGeometry(at.x + frame.left(), at.y + frame.top(), width(), height());
    // Under a window manager the frame arrives after the window is mapped: centre again then,
    // so that the frame's outer size is what is centred.
    m_frame.watch(*this, [this] { centre(); });
}
