// A one-line label that draws a text too long for it cut with an ellipsis, whole in its tooltip.
#include "elided_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent) {}

void ElidedLabel::ShowText(const QString& text) {
    setText(text);
    UpdateTip();
}

int ElidedLabel::Room() const {
    return contentsRect().width() - 2 * margin();
}

QString ElidedLabel::DrawnText() const {
    // Rich text is drawn as QLabel draws it.
    if (textFormat() == Qt::RichText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, Room());
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    const QString drawn = DrawnText();
    if (drawn == text()) {
        QLabel::paintEvent(event);
        return;
    }
    // As QLabel draws a plain text, with the ellipsis' text in its place.
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room,
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), drawn, foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    UpdateTip();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        UpdateTip();
}

void ElidedLabel::UpdateTip() {
    const QString tip = DrawnText() == text() ? QString() : text();
    if (toolTip() != tip)
        setToolTip(tip);
}
