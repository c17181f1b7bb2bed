// The LUT slots: flash transfers in 32-byte blocks, the commit handshake and the slot names.
#include "lut_slots.h"

#include "lut_image.h"

#include "cmd_engine.h"
#include "module_ids.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The suffixes by format number (LutFormat).
const char* const kSuffixes[] = {"cube", "3dl", "lut", "txt"};

} // namespace

int EngineLutFlash::Peek(unsigned int address, unsigned char& value) {
    return mEngine.PeekData(kInterfaceSPIControl, 0, address, value);
}

int EngineLutFlash::Poke(unsigned int address, unsigned char value) {
    return mEngine.PokeData(kInterfaceSPIControl, 0, address, value);
}

// The engine takes the count as an unsigned char, so it must not exceed 255 or the cast would drop
// its upper bits; the callers here ask for at most kLutBlockSize (32).
int EngineLutFlash::PeekBlock(unsigned int address, unsigned char* buffer, int count) {
    return mEngine.PeekDataBuffer(kInterfaceSPIControl, 0, address, buffer,
                                  static_cast<unsigned char>(count));
}

int EngineLutFlash::PokeBlock(unsigned int address, unsigned char* buffer, int count) {
    return mEngine.PokeDataBuffer(kInterfaceSPIControl, 0, address, buffer,
                                  static_cast<unsigned char>(count));
}

// The waits in CommitLutSlot ask this before each read, so an abandoned link ends them without
// using up the remaining reads.
bool EngineLutFlash::Ended() const {
    return mEngine.LinkAbandoned();
}

int WriteLutSlot(LutFlashIO& flash, int slot, const QByteArray& image,
                 const LutProgress& progress) {
    if (image.size() != kLutImageSize)
        return kLutSlotBadImage;
    const int erased = flash.Poke(LutSlotEraseRegister(slot), kLutEraseCommand);
    if (erased != 0)
        return erased;
    for (int i = 0; i < kLutBlocks; ++i) {
        // mid() makes a copy because PokeBlock takes a non-const buffer and the image is const.
        // Block 3 of slot 1, for example, takes image bytes 96 to 127 to flash address 0x68060.
        QByteArray block = image.mid(i * kLutBlockSize, kLutBlockSize);
        const int written =
            flash.PokeBlock(LutSlotBase(slot) + unsigned(i * kLutBlockSize),
                            reinterpret_cast<unsigned char*>(block.data()), kLutBlockSize);
        if (written != 0)
            return written;
        // An empty std::function throws when called, so progress is optional only through this
        // test. The cast keeps the division from being an integer one, which would give 0 until
        // the last block.
        if (progress)
            progress(double(i + 1) / kLutBlocks);
    }
    return kLutSlotOK;
}

int CommitLutSlot(LutFlashIO& flash, const std::function<void(int)>& pause, int maxReads) {
    // Reads the register until all of bits are set.
    const auto waitFor = [&](unsigned char bits) {
        // A failed read counts as "not yet" and uses up one of the maxReads attempts, so a passing
        // read error does not end the handshake.
        for (int read = 0; read < maxReads && !flash.Ended(); ++read) {
            unsigned char value = 0;
            const int result = flash.Peek(kLutCommitRegister, value);
            // All the bits must be set in the same read: for the ready mask 0x05 a value of 0x04
            // keeps waiting, while 0x15 passes.
            if (result == 0 && (value & bits) == bits)
                return true;
            if (pause)
                pause(10);
        }
        return false;
    };
    if (!waitFor(kLutCommitReady))
        return kLutSlotNoCommit;
    // The ready wait must come before this pulse. The 0x00 that ends it is sent only if the 0x80
    // went through, and the first error is what the caller gets.
    int pulsed = flash.Poke(kLutCommitRegister, kLutCommitPulse);
    if (pulsed == 0)
        pulsed = flash.Poke(kLutCommitRegister, 0x00);
    if (pulsed != 0)
        return pulsed;
    // This wait has its own maxReads, so a commit can take up to twice that many reads. Both waits
    // give up with the same code.
    return waitFor(kLutCommitDone) ? kLutSlotOK : kLutSlotNoCommit;
}

int ReadLutSlot(LutFlashIO& flash, int slot, QByteArray& image, const LutProgress& progress) {
    image.clear();
    image.reserve(kLutImageSize);
    unsigned char block[kLutBlockSize];
    for (int i = 0; i < kLutBlocks; ++i) {
        const int read =
            flash.PeekBlock(LutSlotBase(slot) + unsigned(i * kLutBlockSize), block, kLutBlockSize);
        if (read != 0) {
            // Clearing here leaves the caller with either the whole image or an empty one, never a
            // partial one.
            image.clear();
            return read;
        }
        image.append(reinterpret_cast<const char*>(block), kLutBlockSize);
        if (progress)
            progress(double(i + 1) / kLutBlocks);
    }
    return kLutSlotOK;
}

QString ReadLutName(LutFlashIO& flash, int slot) {
    const unsigned int base = LutSlotBase(slot);
    unsigned char flags = 0;
    unsigned char length = 0;
    if (flash.Peek(base, flags) != 0)
        return QString();
    // The format sits in bits 1 to 3: flags of 0x05 give 2, "lut". An erased 0xFF gives 7, which
    // the next test turns away before it could index past kSuffixes.
    const int format = flags >> 1 & 0x7;
    if (format > kLutTxt || flash.Peek(base + 1, length) != 0)
        return QString();
    // Whole blocks of 32 bytes, then the rest in one read.
    QByteArray name(length, '\0');
    // A length of 70 is read as 32, 32 and 6 bytes; a length of 0 reads nothing and leaves the
    // name empty before its suffix.
    for (int at = 0; at < length; at += kLutBlockSize) {
        const int count = std::min(kLutBlockSize, length - at);
        if (flash.PeekBlock(base + 2 + unsigned(at),
                            reinterpret_cast<unsigned char*>(name.data()) + at, count) != 0)
            return QString();
    }
    // The stored length may count zero bytes, so the name ends at the first one.
    const int zero = name.indexOf('\0');
    if (zero >= 0)
        name.truncate(zero);
    // Both values go into one arg() call, so a "%2" inside the stored name stays as text and is
    // not replaced by the suffix.
    return QString("%1.%2").arg(QString::fromUtf8(name), kSuffixes[format]);
}

QString LutNameToolTip(const QString& name) {
    return QString("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                   "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                   "<html><head><meta name=\"qrichtext\" content=\"1\" />"
                   "<style type=\"text/css\">\np, li { white-space: pre-line; }\n</style></head>"
                   "<body style=\" font-family:'Lucida Grande'; font-size:11pt; "
                   "font-weight:400; font-style:normal;\">\n"
                   "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
                   "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">%1</p>\n"
                   "</body></html>")
        .arg(name.toHtmlEscaped());
}

QString LutWriteDialogFilters(int slot) {
    // Both cases of each suffix: a file dialog may compare them case-sensitively.
    QStringList patterns;
    for (const char* suffix : kSuffixes) {
        const QString lower = QString::fromLatin1(suffix);
        // A suffix is listed only if LutReadFormat accepts it for this kind of slot; "cube", once
        // accepted, adds "*.cube" and "*.CUBE".
        if (LutReadFormat(lower, LutSlotIs3D(slot)) >= 0)
            patterns << "*." + lower << "*." + lower.toUpper();
    }
    return QString("LUT Files (%1);;All Files (*)").arg(patterns.join(' '));
}

LutReadDialog LutReadDialogFor(int slot, const QString& folder, const QString& name) {
    const bool is3D = LutSlotIs3D(slot);
    LutReadDialog dialog;
    dialog.filters = is3D ? "Any (*.*);;CUBE (*.cube);;3DL (*.3dl);;LUT (*.lut)"
                          : "Any (*.*);;TXT (*.txt);;CUBE (*.cube);;LUT (*.lut)";
    dialog.selectedFilter = "Any (*.*)";
    dialog.proposal = folder;
    if (name.isEmpty())
        return dialog;
    // The name comes from the converter's flash: no folder part of it reaches the path.
    QString base = QFileInfo(name).completeBaseName();
    // Where QFileInfo does not treat a backslash as a separator it stays in the base name, so both
    // kinds are removed here.
    base.remove('/');
    base.remove('\\');
    // A name such as "...cube" has the base "..", which would point at the parent folder; the
    // proposal then stays the bare folder.
    if (!base.isEmpty() && base != "." && base != "..")
        dialog.proposal = folder + '/' + base;
    const QString suffix = QFileInfo(name).suffix();
    const struct {
        const char* suffix;
        const char* filter;
    } kChoices[] = {{"cube", "CUBE (*.cube)"},
                    {"3dl", "3DL (*.3dl)"},
                    {"lut", "LUT (*.lut)"},
                    {"txt", "TXT (*.txt)"}};
    // The filter must be one this slot offers: "3dl" on a 1D slot finds no entry and leaves "Any
    // (*.*)" selected. The comparison is case-sensitive, which fits the lower-case suffixes
    // ReadLutName appends.
    for (const auto& choice : kChoices)
        if (suffix == choice.suffix && dialog.filters.contains(choice.filter))
            dialog.selectedFilter = choice.filter;
    return dialog;
}

// A known suffix wins over the filter: "a.txt" stays as it is under "CUBE (*.cube)", while
// "Sunset.v2" becomes "Sunset.v2.cube" because "v2" is no LUT suffix.
QString LutReadPath(const QString& chosen, const QString& filter) {
    const QString suffix = QFileInfo(chosen).suffix();
    for (const char* known : kSuffixes)
        if (suffix.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return chosen;
    // "CUBE (*.cube)" names the suffix "cube"; "Any (*.*)" names none.
    static const QRegularExpression kFilterSuffix(QStringLiteral(R"(\(\*\.(\w+)\)$)"));
    const QRegularExpressionMatch match = kFilterSuffix.match(filter);
    if (!match.hasMatch())
        return chosen;
    // A path already ending in a dot gets only the suffix, so "Sunset." becomes "Sunset.cube"
    // without a doubled dot.
    return chosen + (chosen.endsWith('.') ? "" : ".") + match.captured(1);
}
