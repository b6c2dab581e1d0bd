#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QtGui/qwindowdefs.h>

// Tells when the X desktop changes the frame it draws around a window. Qt takes the new
// frame in without sending the window any event, so the notice is read from X itself.
// Where there is no X display it never fires.
class FrameNotices : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit FrameNotices(QObject *parent = nullptr);
    ~FrameNotices() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // Emitted once Qt itself has taken the new frame in.
    void frameChanged(WId window);

private:
    // The atom's name is sent at construction and its number read at the first event, so
    // that no start waits for the answer.
    quint32 m_frameExtents = 0;
    unsigned int m_frameExtentsRequest = 0;
    bool m_asked = false;
};
