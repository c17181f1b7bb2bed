// The LUT converter's files and messages: it reads the LUT file and the sector image, writes
// the image file and the LUT file, and says what went wrong.
#include "lut_if.h"
#include "lut_image.h"
#include "user_file.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int NormalSlot(int slot) {
    return slot >= 0 && slot < kLutSlots ? slot : kLutSlots - 1;
}

QString Heading(const char* direction, int slot) {
    static const char* const kSlots[] = {"3D-LUT slot A", "1D-LUT slot A", "3D-LUT slot B",
                                         "1D-LUT slot B"};
    return QString("Failed to %1 %2").arg(direction, kSlots[NormalSlot(slot)]);
}

} // namespace

CLutIF::CLutIF(const QString& workFolder)
    : mWorkFolder(workFolder)
    , mImagePath(workFolder + "/qyrlut.mem") {}

QString CLutIF::SectorPath(int slot) const {
    return QString("%1/sector%2.mem").arg(mWorkFolder).arg(NormalSlot(slot));
}

void CLutIF::ResetToDefaults() {
    mErrorCode = kLutOK;
    mLineNumber = 0;
    mMaxValue = 4095;
    mErrorDetail.clear();
    mErrorRange.clear();
}

bool CLutIF::Fail(const LutResult& result) {
    mErrorCode = result.code;
    mLineNumber = result.line;
    mMaxValue = result.maxValue;
    mErrorDetail = result.detail;
    mErrorRange = result.range;
    return false;
}

bool CLutIF::LoadLutFile(const QStringList& files, int slot) {
    mErrorCode = kLutOK;
    mErrorHeading = Heading("write to", slot);
    // An image of an earlier conversion is no image of these files.
    QFile::remove(mImagePath);

    const bool is3D = LutSlotIs3D(slot);
    QByteArray image;
    for (const QString& path : files) {
        ResetToDefaults();
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        const int format = LutReadFormat(info.suffix(), is3D);
        if (format < 0)
            return Fail({kLutExtensionNotSupported, 0, mMaxValue, {}, {}, {}});

        // A FIFO or a device is not opened: opening one waits for a writer, and reading one
        // may never end.
        const QString notRegular = user_file::NotRegular(path);
        if (!notRegular.isEmpty())
            return Fail({kLutFileOpenError, 0, mMaxValue, notRegular, {}, {}});
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return Fail({kLutFileOpenError, 0, mMaxValue, file.errorString(), {}, {}});
        // A file larger than any of its form is refused unread: reading a huge one would take
        // many seconds and gigabytes only to refuse it. One byte more than the size is asked
        // for, so a file that grows ends as a short read.
        const LutFileBound bound = LutFileBoundOf(format, is3D);
        const qint64 size = file.size();
        if (size > bound.bytes) {
            const QString detail =
                QString("%1 bytes, where a %2-LUT .%3 file holds at most %4 bytes (%5 table rows "
                        "and %6 header lines of up to 512 characters, and room for comments)")
                    .arg(size)
                    .arg(is3D ? "3D" : "1D", info.suffix())
                    .arg(bound.bytes)
                    .arg(bound.rows)
                    .arg(bound.headerLines);
            return Fail({kLutFileTooLarge, 0, mMaxValue, detail, {}, {}});
        }
        const QByteArray text = file.read(size + 1);
        if (text.size() != size) {
            const QString reason = file.error() != QFileDevice::NoError
                                       ? file.errorString()
                                       : QString("the file changed while it was read");
            return Fail({kLutFileReadError, 0, mMaxValue, reason, {}, {}});
        }

        const LutResult result = ConvertLutText(text, info.baseName(), format, is3D);
        if (result.code != kLutOK)
            return Fail(result);
        mMaxValue = result.maxValue;
        image += result.bytes;
    }
    const user_file::Replaced written = user_file::Replace(mImagePath, image);
    if (!written.written)
        return Fail({kLutFileWriteError, 0, mMaxValue, written.error, {}, {}});
    return true;
}

int CLutIF::SaveForm(int slot, const QString& path) {
    mErrorCode = kLutOK;
    mErrorHeading = Heading("read from", slot);
    if (path.isEmpty()) {
        Fail({kLutNoFileSelected, 0, mMaxValue, {}, {}, {}});
        return -1;
    }
    ResetToDefaults();
    const int form = LutWriteForm(QFileInfo(path).suffix(), LutSlotIs3D(slot));
    if (form < 0)
        Fail({kLutExtensionNotSupported, 0, mMaxValue, {}, {}, {}});
    return form;
}

bool CLutIF::CheckSaveTarget(int slot, const QString& path) {
    if (SaveForm(slot, path) < 0)
        return false;
    const user_file::Replaced replaceable = user_file::CheckReplace(path);
    if (!replaceable.written)
        return Fail({kLutFileWriteError, 0, mMaxValue, replaceable.error, {}, {}});
    return true;
}

bool CLutIF::SaveLutFile(int slot, const QString& path) {
    const int form = SaveForm(slot, path);
    if (form < 0)
        return false;
    const bool is3D = LutSlotIs3D(slot);

    // The read-back image must be whole before the user's file is touched.
    QFile sector(SectorPath(slot));
    if (!sector.open(QIODevice::ReadOnly))
        return Fail({kLutFileOpenError, 0, mMaxValue, {}, {}, {}});
    const QByteArray image = sector.readAll();
    if (image.size() != kLutImageSize)
        return Fail({kLutFileReadError, 0, mMaxValue, {}, {}, {}});

    const LutResult result = LutFileText(image, is3D, form);
    if (result.code != kLutOK)
        return Fail(result);

    const user_file::Replaced written = user_file::Replace(path, result.bytes);
    if (!written.written)
        return Fail({kLutFileWriteError, 0, mMaxValue, written.error, {}, {}});
    return true;
}

int CLutIF::GetError(QString& text) const {
    QString message;
    switch (mErrorCode) {
    case kLutOK:
        text = "Lut OK";
        return mErrorCode;
    case kLutFileOpenError:
        message = "Error at line number %2 - File Open Error";
        break;
    case kLutExtensionNotSupported:
        message = "File extension not supported";
        break;
    case kLutNotCubeSize:
        message = "Error at line number %2 - Not a 16pt/17pt 3D-LUT file";
        break;
    case kLutDomainReversed:
        message = "Domain boundary is reversed (DOMAIN_MIN >= DOMAIN_MAX) for one of the three "
                  "channels";
        break;
    case kLutKeywordRepeated:
        message = "Error at line number %2 - Keyword Repeated";
        break;
    case kLutLineSizeError:
        message = "Error at line number %2 - Line Size Error";
        break;
    case kLutFileReadError:
        message = "Error at line number %2 - File Read Error";
        break;
    case kLutMissingEntries:
        message = "Error at line number %2 - Lut File missing entries";
        break;
    case kLutDepthTooLarge:
        message = "Error at line number %2 - Output bit depth cannot exceed 12. (0-4095) is the "
                  "maximum permissible range on the output";
        break;
    case kLutNoFileSelected:
        message = "Error at line number %2 - No file selected for reading LUT from flash";
        break;
    case kLutFormNotSupported:
        message = "Error at line number %2 - Applied LUT settings are not supported in this "
                  "format";
        break;
    case kLutFileWriteError:
        message = "Error at line number %2 - File Write Error";
        break;
    case kLutOutOfRange:
        message = "Error at line number %2 - Out of Range value (0-%3)";
        break;
    case kLutNot1DSize:
        message = "Error at line number %2 - Not a 10-bit/12-bit 1D-LUT file";
        break;
    case kLutFileTooLarge:
        message = "File too large";
        break;
    default:
        message = "Error at line number %2 - Unknown Error";
        break;
    }
    // Lines are numbered from 1: a failure at no line (opening, reading or writing a file)
    // names none.
    const QString linePrefix = "Error at line number %2 - ";
    if (mLineNumber == 0 && message.startsWith(linePrefix))
        message.remove(0, linePrefix.size());
    // A value out of range names the range as the file has it: a .cube file's reals lie on
    // their domain, not on the table's full scale.
    if (mErrorCode == kLutOutOfRange && !mErrorRange.isEmpty())
        message.replace("0-%3", mErrorRange);
    text = QString("%1\n\n") + message;
    text.replace("%1", mErrorHeading)
        .replace("%2", QString::number(mLineNumber))
        .replace("%3", QString::number(mMaxValue));
    if (!mErrorDetail.isEmpty())
        text += ": " + mErrorDetail;
    return mErrorCode;
}
