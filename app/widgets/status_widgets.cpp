// Status labels of the panels: colour rule, placement, lamps and the SDI input label.
#include "status_widgets.h"

#include "form_font_size.h"
#include "form_picture.h"
#include "status_codes.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

#include <algorithm>

namespace {

// The width a label lays its one-line text out in: the advance, as QLabel places it (the ink
// rectangle can be narrower, which would put the next text into this one).
int TextAdvance(const QLabel* label) {
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
}

// Whether the label lays its text out as rich text.
bool IsRichText(const QLabel* label) {
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The label's rich text in doc as the label lays it out, in its font and without a margin.
void LayOutRichText(const QLabel* label, QTextDocument& doc) {
    doc.setDefaultFont(label->font());
    doc.setDocumentMargin(0);
    doc.setHtml(label->text());
}

// The sheets the status poll sets every second, made once.
enum SheetColour { kBlack, kBlue, kDarkRed, kGray };
const QString& Sheet(SheetColour colour) {
    static const QString sheets[] = {
        QStringLiteral("color: black"),
        QStringLiteral("color: rgb(0,0,220)"),
        QStringLiteral("color: rgb(153,0,0)"),
        QStringLiteral("color: gray"),
    };
    return sheets[colour];
}

} // namespace

void ShowPicture(QLabel* label, const QString& path) {
    if (label == nullptr) {
        return;
    }
    // Setting a picture repaints the label even when it is the same one, and loading one by
    // name looks its file up: the status poll sets every lamp every second. The pictures are
    // kept by path, so the same picture has the same key, and read as the forms read theirs.
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        picture = FormPicture(path);
        QPixmapCache::insert(path, picture);
    }
    if (label->pixmap(Qt::ReturnByValue).cacheKey() != picture.cacheKey()) {
        label->setPixmap(picture);
    }
}

void SetStyleSheetWhenChanged(QWidget* widget, const QString& sheet) {
    // A sheet is parsed and the widget polished again on every set, even to the same text;
    // the status poll sets the same colours every second.
    if (widget->styleSheet() != sheet) {
        widget->setStyleSheet(sheet);
    }
}

// --- Status colour and placement ---

void SetStatusColor(QWidget* widget, bool ok, bool automatic) {
    SetStyleSheetWhenChanged(widget, Sheet(!automatic ? kBlack : ok ? kBlue : kDarkRed));
}

QFont DebugTextFont() {
    QFont font = FormFont(8, QStringLiteral("DejaVu Sans Mono"));
    if (!font.exactMatch()) {
        font = FormFont(8, QStringLiteral("Courier New"));
    }
    font.setFixedPitch(true);
    return font;
}

void SetEnableColor(QWidget* widget, bool enabled) {
    SetStyleSheetWhenChanged(widget, Sheet(enabled ? kBlack : kGray));
}

int LabelTextWidth(QLabel* label) {
    label->ensurePolished(); // its style sheet's font
    const QString text = label->text();
    if (IsRichText(label)) {
        QTextDocument doc;
        LayOutRichText(label, doc);
        return qCeil(doc.idealWidth());
    }
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : text.split('\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

QRect LabelTextRect(QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty()) {
        return QRect();
    }
    label->ensurePolished(); // its style sheet's font
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment alignment =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    QRect drawn;
    if (IsRichText(label)) {
        QTextDocument doc;
        LayOutRichText(label, doc);
        if (label->wordWrap()) {
            doc.setTextWidth(room.width());
        }
        const QSize size(qCeil(label->wordWrap() ? doc.size().width() : doc.idealWidth()),
                         qCeil(doc.size().height()));
        drawn = QStyle::alignedRect(label->layoutDirection(), alignment, size, room);
    } else {
        const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
        drawn = QFontMetrics(label->font()).boundingRect(room, int(alignment) | wrap, text);
    }
    return drawn.intersected(label->rect()).translated(label->pos());
}

void PositionToRightOfText(const QLabel* anchor, QLabel* target, int gap) {
    target->move(anchor->x() + TextAdvance(anchor) + gap, target->y());
}

void PositionToLeftOfText(const QLabel* anchor, QLabel* target, int gap) {
    target->move(anchor->x() + anchor->width() - TextAdvance(anchor) - target->width() - gap,
                 target->y());
}

// --- Status lamps ---

void SetLEDStatusIcon_3GQX_QXA(QLabel* lamp, int code, bool right) {
    ShowPicture(lamp, LampPicture(LampRow::Embedder3G, code, right));
}

void SetLEDStatusIcon_12GQX_QXA(QLabel* lamp, int code, bool enabled) {
    ShowPicture(lamp, LampPicture(LampRow::Embedder12G, code, enabled));
}

void SetLEDStatusIcon_KV(QLabel* first, QLabel* second, int code) {
    const QStringList pictures = KvLampPictures(code);
    ShowPicture(first, pictures[0]);
    ShowPicture(second, pictures[1]);
}

void SetLEDStatusIconVog4kDerivatives(QLabel* lamp, int code, bool right) {
    ShowPicture(lamp, LampPicture(LampRow::Vog4kFamily, code, right));
}

// --- SDI input label ---

void SetSdiInputStatusVog4kDerivatives(int input, QLabel* label, int selection, bool locked,
                                       bool is3GB, int linkType, const QString& referenceFormat,
                                       const QString& inputFormat) {
    label->setText(SdiInputStatusTextVog4kDerivatives(input, selection, locked, is3GB, linkType,
                                                      referenceFormat, inputFormat));
    SetStatusColor(label, true, false);
}

void ClearDebugText(QTextEdit* view) {
    view->clear();
    view->setCurrentFont(DebugTextFont());
}

void ShowDebugReport(QTextEdit* view, const QString& report) {
    ClearDebugText(view);
    view->setPlainText(report);
}
