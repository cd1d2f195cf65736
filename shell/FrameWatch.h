#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>

#include <functional>

class QWidget;

// The frame a window manager puts round a top-level window. On X11 the frame is known only
// after the manager has taken the window on, which happens after it is mapped; Qt's own record
// of it is refreshed only by later geometry changes, which need not come. So the frame's
// extents are read from the window's _NET_FRAME_EXTENTS property, and the property's change
// is the news that the frame has arrived. Without a window manager there is no frame at all.
class FrameWatch : public QAbstractNativeEventFilter {
public:
    FrameWatch() = default;
    ~FrameWatch() override;
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    // Left, top, right and bottom frame widths of the window now.
    static QMargins frameOf(const QWidget& window);

    // Calls onArrival (queued, once) when the window's frame differs from the one it has now.
    void watch(QWidget& window, std::function<void()> onArrival);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void stop();

    QWidget* m_window = nullptr;
    QMargins m_margins;
    std::function<void()> m_onArrival;
    bool m_installed = false;
};
