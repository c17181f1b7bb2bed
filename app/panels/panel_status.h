// A panel's status labels as table rows that one loop fills from a decoded status and one
// marks all unknown after a failed read.
#pragma once

#include "status_text.h"
#include "status_widgets.h"

#include <QLabel>
#include <QString>

#include <cstddef>
#include <optional>
#include <utility>

namespace panel_status {

// The inputs of the last status display. Decoding and showing the same inputs again shows what
// the labels show already; the status poll brings the same registers every second, so a panel
// skips that display.
template <typename Inputs>
class LastShown {
public:
    // True when inputs are those of the last display; they are kept as the last either way.
    bool Same(Inputs inputs) {
        if (mLast && *mLast == inputs) {
            return true;
        }
        mLast = std::move(inputs);
        return false;
    }

private:
    std::optional<Inputs> mLast;
};

// What a label shows while nothing is known, in black.
inline QString UnknownText() {
    return QStringLiteral("??");
}
inline StatusText UnknownStatus() {
    return StatusText{UnknownText(), true, false};
}

// A coloured label of the form and the decoded text it shows.
template <typename Form, typename Status>
struct Coloured {
    QLabel* Form::*label;
    StatusText Status::*text;
};

// An uncoloured one.
template <typename Form, typename Status>
struct Plain {
    QLabel* Form::*label;
    QString Status::*text;
};

// Every label of a panel whose labels are all coloured reads "??" in black.
template <typename Form, typename Status, std::size_t N>
void MarkUnknown(Status& s, const Coloured<Form, Status> (&coloured)[N]) {
    for (const Coloured<Form, Status>& row : coloured) {
        s.*row.text = UnknownStatus();
    }
}

// Every label of the two tables reads "??" in black.
template <typename Form, typename Status, std::size_t N, std::size_t M>
void MarkUnknown(Status& s, const Coloured<Form, Status> (&coloured)[N],
                 const Plain<Form, Status> (&plain)[M]) {
    MarkUnknown(s, coloured);
    for (const Plain<Form, Status>& row : plain) {
        s.*row.text = UnknownText();
    }
}

// Sets the coloured labels to their texts, in their status colour.
template <typename Form, typename Status, std::size_t N>
void Show(Form& ui, const Status& s, const Coloured<Form, Status> (&coloured)[N]) {
    for (const Coloured<Form, Status>& row : coloured) {
        const StatusText& text = s.*row.text;
        (ui.*row.label)->setText(text.text);
        SetStatusColor(ui.*row.label, text.ok, text.automatic);
    }
}

// Sets the labels of the two tables to their texts, the coloured ones in their status colour.
template <typename Form, typename Status, std::size_t N, std::size_t M>
void Show(Form& ui, const Status& s, const Coloured<Form, Status> (&coloured)[N],
          const Plain<Form, Status> (&plain)[M]) {
    Show(ui, s, coloured);
    for (const Plain<Form, Status>& row : plain) {
        (ui.*row.label)->setText(s.*row.text);
    }
}

} // namespace panel_status
