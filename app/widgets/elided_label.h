// A one-line label for texts that may be longer than it: it draws what fits, ended with an
// ellipsis, and its tooltip holds the whole text.
#pragma once

#include <QLabel>
#include <QString>

// A label whose text stays whole (text()), drawn on its one line: whole where it fits, else cut
// at the right end with an ellipsis, the whole text then in its tooltip. The tooltip follows the
// label's size, font and style.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent);

    // Shows text.
    void ShowText(const QString& text);
    // What the label draws: its text where it fits, else the start that fits and an ellipsis;
    // rich text as it is.
    QString DrawnText() const;
    // The width the label has for its text.
    int Room() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateTip();
};
