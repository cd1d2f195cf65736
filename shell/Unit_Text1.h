#pragma once

#include "FrameWatch.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class AngledLabel;
class QFrame;
class QKeyEvent;
class QPushButton;
class QShowEvent;
class QTextEdit;

// The intro window: the rules of the game on green, and the "EN" button that moves on to the
// game. It is shown once, modally, before the game window.
class TForm_Text : public QDialog {
public:
    explicit TForm_Text(const QString& episodeTitle, int introSpaces, QWidget* parent = nullptr);

    // The episode title, the run of spaces and "Интро".
    static QString captionFor(const QString& episodeTitle, int introSpaces);
    // The rules, one paragraph a line; the same in every episode.
    static QStringList rulesText();

    AngledLabel* JvLabel1 = nullptr;
    QFrame* Panel1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centre();

    bool m_placed = false;
    FrameWatch m_frame;
};

// The one reference to the intro window, alive from start-up to exit.
extern TForm_Text* Form_Text;
