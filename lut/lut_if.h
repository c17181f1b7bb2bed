// The LUT converter: LUT files of colour-grading tools into the device image of a KAVELO flash
// slot, and a slot read back into a LUT file. It knows nothing of the device link; the slot
// transfer moves its image files between the work folder and flash.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The converter's results; GetError gives each its message.
enum LutError {
    kLutOK = 0,
    kLutFileOpenError = -45,
    kLutExtensionNotSupported = -46,
    kLutNotCubeSize = -48,
    kLutDomainReversed = -49,
    kLutKeywordRepeated = -51,
    kLutLineSizeError = -52,
    kLutFileReadError = -55,
    kLutMissingEntries = -57,
    kLutDepthTooLarge = -58,
    kLutNoFileSelected = -60,
    kLutFormNotSupported = -61,
    kLutFileWriteError = -62,
    kLutNotAKeyword = -64, // a header line that is neither keyword nor data row: ignored
    kLutOutOfRange = -65,
    kLutNot1DSize = -66,
    kLutFileTooLarge = -70, // larger than any LUT file of its form: refused unread
};

// What a conversion gives: its code, the line it stopped at as a text editor numbers it (from 1,
// a CR LF pair ending one line; 0 when the failure is at no line), the table's full scale and
// what was wrong there ("1.7 in the red column"; may be empty), for the message; the bytes made
// (an image, or a LUT file's text); and for a value out of range, the range the file's values
// are on ("0-1023" for a table of codes, "0-1" for reals on the channel's domain; empty: the
// full scale's).
struct LutResult {
    int code = kLutOK;
    int line = 0;
    int maxValue = 4095;
    QString detail;
    QByteArray bytes;
    QString range;
};

// The largest LUT file of a form: its most table rows (4913 for 3D, 4096 for 1D) and each of its
// header keywords on a line of its own at the longest a line may be (512 bytes and a CR LF),
// and room for comments, blank lines and the lines the form ignores. A larger file cannot be a
// LUT of the form and is refused before it is read.
constexpr qint64 kLutCommentRoom = 1 << 20;
struct LutFileBound {
    int rows = 0;
    int headerLines = 0;
    qint64 bytes = 0;
};
LutFileBound LutFileBoundOf(int format, bool is3D);

// The device image of one LUT file's text: format is the form of its suffix, name the base
// name stored in the image. On success bytes holds exactly 32768 bytes.
LutResult ConvertLutText(const QByteArray& text, const QString& name, int format, bool is3D);
// The text of a LUT file in the given form from a slot's image; the image must be whole.
LutResult LutFileText(const QByteArray& image, bool is3D, int form);

class CLutIF {
public:
    // Converts in workFolder (which the window has created): the image file "qyrlut.mem" and
    // the read-back sector files "sector0.mem" to "sector3.mem".
    explicit CLutIF(const QString& workFolder);
    CLutIF(const CLutIF&) = delete;
    CLutIF& operator=(const CLutIF&) = delete;

    // Converts the non-empty entries of files (one per slot) into the image file, which it
    // removes first and writes whole at the end; the slot decides 3D or 1D and the error
    // heading. A file that is not a regular file (a FIFO, a device) is refused unopened. False
    // on the first failure, with GetError saying why; there is then no image file.
    bool LoadLutFile(const QStringList& files, int slot);
    // Writes the LUT file of the slot's read-back sector file to path, whose suffix chooses the
    // form. Everything is checked before path is touched, and path is replaced whole or not at
    // all; a path that is not a regular file is not written over.
    bool SaveLutFile(int slot, const QString& path);
    // Whether SaveLutFile could write path now (a file chosen, its suffix known, a new file
    // made beside it and removed at once): checked before the slot is read. False with
    // GetError saying why, as SaveLutFile would.
    bool CheckSaveTarget(int slot, const QString& path);
    // The message of the last result, and its code. What was wrong at the line, when known,
    // follows the message after a colon.
    int GetError(QString& text) const;
    void ResetToDefaults();

    QString ImagePath() const { return mImagePath; }
    QString WorkFolder() const { return mWorkFolder; }
    // The sector file a slot is read back into.
    QString SectorPath(int slot) const;

private:
    bool Fail(const LutResult& result);
    // The form a read-back of the slot is written in to path (its suffix); -1, failed, for no
    // path or a suffix of no form.
    int SaveForm(int slot, const QString& path);

    int mErrorCode = kLutOK;
    QString mErrorHeading;
    int mLineNumber = 0; // as an editor numbers lines; 0: the message names no line
    int mMaxValue = 4095;
    QString mErrorDetail;
    QString mErrorRange; // a value's range as the file has it; empty: 0 to mMaxValue
    const QString mWorkFolder;
    const QString mImagePath;
};
