// Status codes to lamp pictures, audio source selections and SDI input status texts.
#include "status_codes.h"

namespace {

// Lamp pictures by colour and form.
enum Lamp { kOff, kGreen, kRed, kAmber, kPurple, kBlue };
enum LampForm { kLeft, kRight, kDot };

// The enumerators index both tables, so the order of each table must follow its enum. kLeft adds
// no suffix: kGreen gives ledgreen.png with kLeft and ledgreenright.png with kRight.
QString LampPath(Lamp lamp, LampForm form) {
    static const char* const kColours[] = {"off", "green", "red", "amber", "purple", "blue"};
    static const char* const kForms[] = {"", "right", "dot"};
    return QString(":/media/images/led%1%2.png").arg(kColours[lamp], kForms[form]);
}

// Colour per code 0 to 5 of each row; any other code is off.
Lamp LampColour(LampRow row, int code, bool enabled) {
    // The same code means a different colour in each row: code 2 is amber in k3g and k12g but red
    // in kVog4k.
    static const Lamp k3g[] = {kRed, kGreen, kAmber, kOff, kOff, kOff};
    static const Lamp kVog4k[] = {kOff, kGreen, kRed, kAmber, kOff, kOff};
    static const Lamp k12g[] = {kRed, kGreen, kAmber, kOff, kPurple, kBlue};
    // This check guards the index into all three tables, so each needs an entry for every code it
    // lets through.
    if (code < 0 || code > 5) {
        return kOff;
    }
    switch (row) {
    case LampRow::Embedder3G:
        return k3g[code];
    case LampRow::Vog4kFamily:
        return kVog4k[code];
    case LampRow::Embedder12G:
        // Only this row uses enabled for the colour; in the other two the flag chooses the form in
        // LampPicture.
        return enabled ? k12g[code] : kOff;
    }
    return kOff;
}

} // namespace

// --- Status lamps ---

QString LampPicture(LampRow row, int code, bool flag) {
    const Lamp colour = LampColour(row, code, flag);
    if (row == LampRow::Embedder12G) {
        return LampPath(colour, kDot);
    }
    return LampPath(colour, flag ? kRight : kLeft);
}

// Code 0 lights the second lamp, 1 the first and 2 both; any other code leaves both off.
QStringList KvLampPictures(int code) {
    const bool first = code == 1 || code == 2;
    const bool second = code == 0 || code == 2;
    return {LampPath(first ? kGreen : kOff, kDot), LampPath(second ? kGreen : kOff, kDot)};
}

// --- Audio source selectors ---

int GetAudioChannelSrcVog4kDerivatives(int index) {
    // The remainder is the channel group and the quotient below the SDI input: index 5 is group 1
    // of input 2, counted from 0. An index outside 0 to 7 gives 0 in both.
    return index >= 0 && index <= 7 ? index % 2 : 0;
}

int GetAudioSDISrcVog4kDerivatives(int index) {
    return index >= 0 && index <= 7 ? index / 2 : 0;
}

// The inverse of the two functions above: input 2 with group 1 gives 5. An input outside 0 to 3
// counts as input 0, and every non-zero group as 1.
int GetInputAudioSDISrcVog4kDerivatives(int sdiInput, int channelGroup) {
    const int input = sdiInput >= 1 && sdiInput <= 3 ? sdiInput : 0;
    return 2 * input + (channelGroup != 0 ? 1 : 0);
}

// --- SDI input status ---

QString HdmiAudioCaption(bool hdmi, bool eightChannels, int sdiSource, int channelSource) {
    if (!hdmi)
        return QStringLiteral("Audio None (DVI)");
    // With sdiSource 1, channelSource 1 and two channels the caption is "Audio SDI2 Ch9-10".
    const bool lowGroup = channelSource == 0;
    const QString first = lowGroup ? QStringLiteral("1") : QStringLiteral("9");
    const QString last = lowGroup ? (eightChannels ? QStringLiteral("8") : QStringLiteral("2"))
                                  : (eightChannels ? QStringLiteral("16") : QStringLiteral("10"));
    return QString("Audio SDI%1 Ch%2-%3").arg(sdiSource + 1).arg(first, last);
}

QString GetSdiInStatusVog4kDerivatives(bool formatValid, bool matched, bool showLink,
                                       int linkType) {
    static const char* const kLinks[] = {"DL", "DS", "DS1", "DS2"};
    // The order sets the priority: an invalid format hides a mismatch, and the link type shows
    // only when both checks pass.
    if (!formatValid) {
        return "(Invalid Fmt)";
    }
    if (!matched) {
        return "(Mismatch)";
    }
    if (showLink) {
        return linkType >= 0 && linkType <= 3 ? kLinks[linkType] : "";
    }
    return QString();
}

QString SdiInputStatusTextVog4kDerivatives(int input, int selection, bool locked, bool is3GB,
                                           int linkType, const QString& referenceFormat,
                                           const QString& inputFormat) {
    // An unlocked input never matches, even when the two format texts are equal.
    const bool matched = locked && inputFormat == referenceFormat;
    const bool formatValid = inputFormat.contains("1080");
    // This text stays when the selection does not use the input, such as input 3 under selection 2
    // or input 1 under selection 5.
    QString text = "Disabled";
    if (selection == 1) {
        text = input >= 1 && input <= 4
                   ? QString("Select-4x4K %1")
                         .arg(GetSdiInStatusVog4kDerivatives(formatValid, matched, is3GB, linkType))
                   : QString();
    } else if (selection == 2) {
        if (input == 1 || input == 2) {
            text = is3GB ? QString("Select-2x4K %1")
                               .arg(GetSdiInStatusVog4kDerivatives(formatValid, matched, is3GB,
                                                                   linkType))
                         : QString("Select-2x4K (Require 3Gb)");
        }
    } else if (selection == 3) {
        if (input == 1 || input == 2) {
            // Only the match counts here; the format's validity and the link type are not shown.
            text = QString("Select HD-DL %1").arg(matched ? "" : "(Mismatch)");
        }
    } else if (selection >= 4 && selection <= 7 && selection == input + 3) {
        // A single input is always of a valid format for itself.
        text = QString("Select SDI%1 %2")
                   .arg(input)
                   .arg(GetSdiInStatusVog4kDerivatives(true, matched, is3GB, linkType));
    }
    return text;
}
