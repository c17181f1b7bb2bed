// Counts the events of one type an object receives: style changes (one per style sheet set),
// paints, queued calls.
#pragma once

#include <QEvent>
#include <QObject>

class EventCounter : public QObject {
public:
    EventCounter(QObject* target, QEvent::Type type)
        : mType(type) {
        target->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == mType ? 1 : 0;
        return false;
    }

private:
    QEvent::Type mType;
};
