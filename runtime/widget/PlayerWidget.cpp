#include "PlayerWidget.h"

#include "Player.h"
#include "Scheduler.h"
#include "VirtualKeys.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace rt {

PlayerWidget::PlayerWidget(Player& player, QWidget* parent) : QWidget(parent), player_(player)
{
    setMouseTracking(true);
    // The movie takes the keyboard as soon as its window opens, or its first key is lost.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
    player_.setFrameReadyHandler([this] { frameReady(); });
    player_.setCursorHandler([this](CursorShape) { applyCursor(); });
    menuRunner_ = [](QMenu& menu, QPoint at) { return menu.exec(at); };
}

void PlayerWidget::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!clock_.isValid()) {
        clock_.start();
        pacer_.start(0);
        step();
    }
    // The movie takes the keyboard when its window opens, so the first key counts.
    setFocus(Qt::ActiveWindowFocusReason);
}

void PlayerWidget::frameReady()
{
    // A still frame is not drawn again, and a frame that changed is drawn again only where it
    // changed: the lens's old and new places, the clock's text. The window system asks for
    // the rest itself (exposure, resize).
    if (!player_.frameChanged())
        return;
    const double ratio = devicePixelRatioF();
    const QSize device(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    const QRegion damage = player_.damage(device);
    if (ratio == 1.0) {
        update(damage);
        return;
    }
    QRegion logical;
    for (const QRect& r : damage)
        logical += QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio).toAlignedRect();
    update(logical);
}

void PlayerWidget::step()
{
    player_.advance(pacer_.step(double(clock_.nsecsElapsed()) / 1e6));
    syncInputMethod();
    // The next wake-up comes when the next frame falls due (a movie without a frame rate
    // still wakes at 24 per second for its timers and completions).
    const Scheduler& scheduler = player_.scheduler();
    double until = scheduler.nextFrameTime() - scheduler.now();
    if (!std::isfinite(until))
        until = 1000.0 / 24;
    timer_.start(FramePacer::wait(until));
}

void PlayerWidget::syncInputMethod()
{
    const bool on = player_.focusTakesText();
    if (testAttribute(Qt::WA_InputMethodEnabled) != on)
        setAttribute(Qt::WA_InputMethodEnabled, on);  // tells the input method when focused
}

void PlayerWidget::inputMethodEvent(QInputMethodEvent* e)
{
    if (player_.focusTakesText()) {
        // The commit takes the place of the text composed so far; what is composed next
        // shows at the caret, not yet typed.
        int cursor = int(e->preeditString().size());
        for (const QInputMethodEvent::Attribute& a : e->attributes()) {
            if (a.type == QInputMethodEvent::Cursor)
                cursor = a.start;
        }
        player_.preeditInput({}, 0);
        if (!e->commitString().isEmpty())
            player_.textInput(e->commitString());
        if (!e->preeditString().isEmpty())
            player_.preeditInput(e->preeditString(), cursor);
    }
    syncInputMethod();
    e->accept();
}

QVariant PlayerWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return player_.focusTakesText();
    case Qt::ImCursorRectangle: {
        const QRectF caret = player_.focusCaretRect();
        if (caret.isNull())
            return QRectF();
        return QRectF(toWidget(caret.topLeft()), toWidget(caret.bottomRight())).normalized();
    }
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void PlayerWidget::paintEvent(QPaintEvent* e)
{
    QPainter painter(this);
    // At the screen's own pixels, so vectors and text stay crisp on dense screens; only the
    // area asked for (the backing store keeps the rest).
    const double ratio = devicePixelRatioF();
    QRegion device;
    for (const QRect& r : e->region())
        device += QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toAlignedRect();
    player_.render(painter, size(), ratio, device);
}

// Stage → widget coordinates, as the renderer places the stage: in device pixels,
// then back to the widget's logical coordinates.
static QTransform stageToWidget(const Player& player, QSize size, double ratio)
{
    const QSizeF device(std::lround(size.width() * ratio), std::lround(size.height() * ratio));
    return const_cast<Player&>(player).stage().viewTransform(device) * QTransform::fromScale(1.0 / ratio, 1.0 / ratio);
}

QPointF PlayerWidget::toStage(QPointF p) const
{
    bool ok = false;
    const QTransform inv = stageToWidget(player_, size(), devicePixelRatioF()).inverted(&ok);
    return ok ? inv.map(p) : QPointF();
}

QPointF PlayerWidget::toWidget(QPointF p) const
{
    return stageToWidget(player_, size(), devicePixelRatioF()).map(p);
}

void PlayerWidget::mouseMoveEvent(QMouseEvent* e)
{
    cursorForced_ = false;
    pointer_ = e->position();
    player_.mouseMove(toStage(e->position()));
    applyCursor();
}

void PlayerWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        player_.mouseDown(toStage(e->position()), e->modifiers());
    else if (e->button() == Qt::RightButton)
        openContextMenu(e->position(), e->globalPosition().toPoint());
    syncInputMethod();  // a press may have given an input field the focus
}

void PlayerWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        player_.mouseUp(toStage(e->position()));
}

void PlayerWidget::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    player_.mouseLeave();
}

void PlayerWidget::wheelEvent(QWheelEvent* e)
{
    // One notch (120 eighths of a degree) is three lines; a finer wheel or a
    // touch pad still moves at least one line per event.
    const int angle = e->angleDelta().y();
    if (angle == 0)
        return;
    int lines = angle / 40;
    if (lines == 0)
        lines = angle > 0 ? 1 : -1;
    player_.mouseWheel(toStage(e->position()), lines);
    e->accept();
}

}  // namespace rt

namespace rt {

void PlayerWidget::applyCursor()
{
    // Outside the stage (the bands of showAll) the movie has no say over the cursor.
    const QRectF stageArea(toWidget(QPointF(0, 0)),
                           toWidget(QPointF(player_.stage().stageWidth(), player_.stage().stageHeight())));
    const bool overStage = stageArea.contains(pointer_);
    const CursorShape shape = cursorForced_ || !overStage ? CursorShape::Arrow : player_.cursor();
    switch (shape) {
    case CursorShape::Hidden:
        setCursor(Qt::BlankCursor);
        break;
    case CursorShape::Hand:
        setCursor(Qt::PointingHandCursor);
        break;
    case CursorShape::Arrow:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void PlayerWidget::keyPressEvent(QKeyEvent* e)
{
    const int code = VirtualKeys::fromEvent(*e);
    const QString text = e->text();
    const int charCode = text.isEmpty() ? 0 : text.at(0).unicode();
    if (code || charCode)
        player_.keyDown(code, charCode, e->modifiers());
    // Printable text goes to the focus as typed text; editing keys did their part above.
    if (!text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127 &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        player_.textInput(text);
    syncInputMethod();  // Tab may have moved the focus
    e->accept();
}

void PlayerWidget::keyReleaseEvent(QKeyEvent* e)
{
    // A held key repeats its key-down only, as on the original platform.
    if (e->isAutoRepeat())
        return;
    const int code = VirtualKeys::fromEvent(*e);
    const QString text = e->text();
    const int charCode = text.isEmpty() ? 0 : text.at(0).unicode();
    if (code || charCode)
        player_.keyUp(code, charCode, e->modifiers());
    e->accept();
}

void PlayerWidget::fillMenu(QMenu& menu, const std::vector<ContextMenuEntry>& entries)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        const ContextMenuEntry& entry = entries[i];
        if (entry.separatorBefore && i > 0)
            menu.addSeparator();
        QAction* action = menu.addAction(entry.caption);
        action->setEnabled(entry.enabled);
        action->setData(int(i));
    }
}

void PlayerWidget::openContextMenu(QPointF widgetPoint, QPoint globalPos)
{
    // The cursor shows while the menu is open, even over a movie that hides it.
    pointer_ = widgetPoint;
    cursorForced_ = true;
    applyCursor();
    const std::vector<ContextMenuEntry> entries = player_.contextMenuAt(toStage(widgetPoint));
    if (entries.empty())
        return;
    QMenu menu(this);
    fillMenu(menu, entries);
    QAction* chosen = menuRunner_ ? menuRunner_(menu, globalPos) : nullptr;
    if (!chosen)
        return;
    bool ok = false;
    const int index = chosen->data().toInt(&ok);
    if (ok && index >= 0 && size_t(index) < entries.size())
        player_.selectMenuEntry(entries[size_t(index)]);
}

}  // namespace rt
