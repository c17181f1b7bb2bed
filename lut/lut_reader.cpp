// The LUT file reader: a LUT file's text into the device image of one slot.
//
// Lines end at a CR LF pair, a lone LF or a lone CR, so lines are counted as a text editor
// counts them, and every error names its line as the editor shows it (from 1). Empty lines and
// lines starting with "#" are skipped; a line over 512 bytes is refused. Header lines of the
// form's keywords come first, each at most once; the first data row (three numbers) starts the
// table. A line among the table's rows that is no data row is refused at its line; lines after
// the last data row (trailers such as "LUT8") are ignored. The first error in the file is the
// one reported.
#include "log_categories.h"
#include "lut_if.h"
#include "lut_image.h"

#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kMaxLineBytes = 512;

// Patterns matched against the whole line.
QRegularExpression Whole(const QString& pattern, bool caseInsensitive) {
    return QRegularExpression("\\A(?:" + pattern + ")\\z",
                              caseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                              : QRegularExpression::NoPatternOption);
}

const QString kNumber = "[-+]?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?";

// A data row: exactly three numbers (red, green, blue) between white space.
bool IsDataRow(const QString& line) {
    static const QRegularExpression pattern =
        Whole("[\\t\\s]*(" + kNumber + "[\\t\\s]+){2}" + kNumber + "[\\t\\s]*", false);
    return pattern.match(line).hasMatch();
}

bool IsNumberToken(const QString& token) {
    static const QRegularExpression pattern = Whole(kNumber, false);
    return pattern.match(token).hasMatch();
}

bool IsIntegerToken(const QString& token) {
    static const QRegularExpression pattern = Whole("[-+]?[0-9]+", false);
    return pattern.match(token).hasMatch();
}

QStringList Tokens(const QString& line) {
    static const QRegularExpression space("[\\t\\s]+");
    return line.split(space, Qt::SkipEmptyParts);
}

// The header keywords in the order they are tried; a form tries a range of them.
enum Keyword {
    kTitle,
    kDomainMin,
    kDomainMax,
    kCubeSizeLine,
    kGridLine,
    kMeshLine,
    kMaxValueLine,
    kVerticesLine,
    kLut3DLine,
    kLut3DTag,
    kKeywords
};

const std::array<QRegularExpression, kKeywords>& KeywordPatterns() {
    static const std::array<QRegularExpression, kKeywords> patterns = {
        Whole("[\\t\\s]*(TITLE)([\\t\\s]+\".*\")[\\t\\s]*", true),
        Whole("[\\t\\s]*(DOMAIN_MIN)([\\t\\s]+" + kNumber + "){3}[\\t\\s]*", true),
        Whole("[\\t\\s]*(DOMAIN_MAX)([\\t\\s]+" + kNumber + "){3}[\\t\\s]*", true),
        Whole("[\\t\\s]*(LUT_[13]D_SIZE)([\\t\\s]+\\d+){1}", true),
        Whole("(([\\t\\s])*(\\d+))(([\\t\\s])+(\\d+)){3,}", true),
        Whole("^[\\t\\s]*Mesh([\\t\\s]+\\d+){2}[\\t\\s]*$", true),
        Whole("[\\t\\s]*max[\\t\\s]+value[\\t\\s]+\\d+[\\t\\s]*", true),
        Whole("[\\t\\s]*vertices[\\t\\s]+\\d+[\\t\\s]*", true),
        Whole("[\\t\\s]*Lut3D:[\\t\\s]+\\d+[\\t\\s]*", true),
        Whole("[\\t\\s]*<LUT3D[\\t\\s]+name='.*'[\\t\\s]+N='(\\d+)'[\\t\\s]+BitDepth='(\\d+)'>["
              "\\t\\s]*",
              true),
    };
    return patterns;
}

// The keywords each form tries: [first, end).
struct KeywordRange {
    int first;
    int end;
};

KeywordRange KeywordsOf(int format, bool is3D) {
    switch (format) {
    case kLutCube:
        return is3D ? KeywordRange{kTitle, kGridLine} : KeywordRange{kTitle, kCubeSizeLine};
    case kLut3dl:
    case kLutLut:
        return is3D ? KeywordRange{kGridLine, kMaxValueLine} : KeywordRange{0, 0};
    default:
        return is3D ? KeywordRange{kMaxValueLine, kKeywords} : KeywordRange{0, 0};
    }
}

// Round half up, then truncate: 0.5 steps up, as the device tables expect.
double RoundHalfUp(double value) {
    const double floor = std::floor(value);
    return value - floor >= 0.5 ? std::ceil(value) : floor;
}

// n rows of one blank each: table positions no row has filled yet.
QStringList BlankRows(int n) {
    QStringList rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i)
        rows.append(QStringLiteral(" "));
    return rows;
}

// A text line: its bytes as UTF-8 up to the first zero byte.
QString LineText(const QByteArray& bytes) {
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

bool IsSkipped(const QString& line) {
    return line.isEmpty() || line.startsWith('#');
}

// What is wrong with a table line that is no data row.
QString MalformedRow(const QString& line) {
    static const QRegularExpression pointWithoutDigit =
        Whole("[-+]?(\\.[0-9]+|[0-9]+\\.)([eE][-+]?[0-9]+)?", false);
    const QStringList tokens = Tokens(line);
    for (const QString& token : tokens) {
        if (pointWithoutDigit.match(token).hasMatch())
            return QString("expected three numbers; \"%1\" needs a digit on both sides of its "
                           "point")
                .arg(token);
        if (!IsNumberToken(token))
            return QString("expected three numbers, found \"%1\"").arg(token);
    }
    return QString("expected three numbers, found %1").arg(tokens.size());
}

QString TableRows(int count) {
    return count == 1 ? QString("1 table row") : QString("%1 table rows").arg(count);
}

QString Bound(double value) {
    return QString::number(value, 'g', 7);
}

// A range as a message names it: "0-1", or "-1 to 2" where a minus sign would run into the dash.
QString RangeText(double lowest, double highest) {
    return Bound(lowest) + (lowest < 0 ? QString(" to ") : QString("-")) + Bound(highest);
}

const char* const kChannelNames[] = {"red", "green", "blue"};

class LutReader {
public:
    LutReader(int format, bool is3D)
        : mFormat(format)
        , mIs3D(is3D)
        , mKeywords(KeywordsOf(format, is3D)) {}

    LutResult Read(const QByteArray& text, const QString& name);

private:
    int ParseLutTableRow(const QString& line);
    int Apply(int keyword, const QString& line);
    // given: the size as the file gives it, for the message ("33", "2^99 + 1").
    int SetCubeSize(long long size, const QString& given = QString());
    int ScanCubeSize(int from);
    int Scan1DSize(int from);
    int FullScale1D(int from, int* rows) const;
    int CheckTable(int from);
    int ReIndex3DLutCubeData(const QString& line);
    int Is3DLutTableDataMatched(const QString& line);
    int Is1DLutTableDataMatched(const QString& line);
    int RowValues(const QString& line, std::array<int, 3>& values);
    void Pack3DEntry(const std::array<int, 3>& rgb);
    void SetBlankCubeRows() {
        mCubeRows = BlankRows(mTableEntries);
        mCubeRowLines = QVector<int>(mTableEntries, -1);
    }
    void PackFillers(int count);
    QByteArray Image(const QString& name) const;

    // The line mLineIndex as an editor numbers it; past the last line, the last line.
    int LineNumber() const { return std::min(mLineIndex, mLastLine) + 1; }

    LutResult Fail(int code) {
        LutResult result;
        result.code = code;
        result.line = LineNumber();
        result.maxValue = mMaxValue;
        result.detail = mDetail;
        result.range = mRange;
        return result;
    }

    const int mFormat;
    const bool mIs3D;
    const KeywordRange mKeywords;

    QVector<QByteArray> mLines;
    int mLineIndex = 0;         // the current line, from 0
    int mLastLine = 0;          // the file's last line: a final line break starts none
    int mLastDataLine = -1;     // the line of the file's last data row
    int mLastRowLine = -1;      // the line of the last table row taken
    QString mDetail;            // what was wrong at mLineIndex
    QString mRange;             // the range of a value out of range, as the file has it
    QVector<int> mCubeRowLines; // the line each entry of mCubeRows came from
    int mParserState = 0;       // 0 header, 1 table
    std::array<bool, kKeywords> mKeywordSeen = {};
    std::array<float, 3> mDomainMin = {0, 0, 0};
    std::array<float, 3> mDomainMax = {1, 1, 1};
    int mCubeSize = 0;
    int mMaxValue = 4095;
    int mTableEntries = 0;
    int mBitDepth = 0;
    int mRowNumber = 1;
    int mCubeRowIndex = 0;
    QStringList mCubeRows;
    Lut3DTablePacker mRed3D, mGreen3D, mBlue3D;
    QByteArray mRed1D, mGreen1D, mBlue1D;
};

LutResult LutReader::Read(const QByteArray& text, const QString& name) {
    QByteArray unified = text;
    unified.replace("\r\n", "\n").replace('\r', '\n');
    for (const QByteArray& line : unified.split('\n'))
        mLines.append(line);
    mLastLine = std::max(0, unified.endsWith('\n') ? mLines.size() - 2 : mLines.size() - 1);
    for (int i = mLines.size() - 1; i >= 0 && mLastDataLine < 0; --i)
        if (mLines[i].size() <= kMaxLineBytes && IsDataRow(LineText(mLines[i])))
            mLastDataLine = i;

    for (; mLineIndex < mLines.size(); ++mLineIndex) {
        const QByteArray& bytes = mLines[mLineIndex];
        if (bytes.size() > kMaxLineBytes)
            return Fail(kLutLineSizeError);
        const QString line = LineText(bytes);
        if (IsSkipped(line))
            continue;
        if (mParserState == 0) {
            const int code = ParseLutTableRow(line);
            if (code == kLutNotAKeyword) {
                qCDebug(lcLut) << "CLutIF::IsTableDataMatched() - Unknown keyword";
                continue;
            }
            if (code != kLutOK)
                return Fail(code);
            if (mParserState == 0)
                continue;
            // The table begins: a line among its rows that is no row stops the file at that
            // line, unless a row before it has already failed.
            const int checked = CheckTable(mLineIndex);
            if (checked != kLutOK)
                return Fail(checked);
        }
        int code = kLutOK;
        if (mIs3D) {
            if (mCubeSize == 0)
                code = ScanCubeSize(mLineIndex);
            if (code == kLutOK)
                code = mFormat == kLutCube ? ReIndex3DLutCubeData(line)
                                           : Is3DLutTableDataMatched(line);
        } else {
            if (mBitDepth == 0)
                code = Scan1DSize(mLineIndex);
            if (code == kLutOK)
                code = Is1DLutTableDataMatched(line);
        }
        if (code != kLutOK)
            return Fail(code);
    }

    // Errors found at the end name the file's last line.
    if (mIs3D) {
        if (mCubeSize == 0)
            return Fail(kLutNotCubeSize);
        if (mFormat == kLutCube) {
            const int taken = mCubeRowIndex;
            mRowNumber = 1;
            for (int i = 0; i < mCubeRows.size(); ++i) {
                if (mCubeRowLines.value(i, -1) >= 0)
                    mLineIndex = mCubeRowLines[i];
                const int code = Is3DLutTableDataMatched(mCubeRows[i]);
                if (code != kLutOK)
                    return Fail(code);
            }
            mRowNumber = taken + 1;
        }
    } else if (mBitDepth == 0) {
        return Fail(kLutNot1DSize);
    }
    if (mRowNumber != mTableEntries + 1) {
        // The table ends too soon: at its last row, or at the end when it has none.
        if (mLastRowLine >= 0)
            mLineIndex = mLastRowLine;
        mDetail =
            QString("the table ends after %1 of %2 rows").arg(mRowNumber - 1).arg(mTableEntries);
        return Fail(kLutMissingEntries);
    }

    LutResult result;
    result.maxValue = mMaxValue;
    result.bytes = Image(name);
    return result;
}

// The table from its first row at line from: the first line among its rows that is no data row
// (or is too long) fails at its line, unless a data row before it holds a value out of range,
// which fails first. The full scale of a 1D table is taken as its size scan takes it.
int LutReader::CheckTable(int from) {
    int bad = -1;
    int badCode = kLutOK;
    QString badDetail;
    for (int i = from; i < mLines.size() && bad < 0; ++i) {
        if (mLines[i].size() > kMaxLineBytes) {
            bad = i;
            badCode = kLutLineSizeError;
            break;
        }
        // White space alone, or an indented comment, is no attempt at a row.
        const QString line = LineText(mLines[i]);
        const QString trimmed = line.trimmed();
        if (i < mLastDataLine && !IsSkipped(trimmed) && !IsDataRow(line)) {
            bad = i;
            badCode = kLutMissingEntries;
            badDetail = MalformedRow(line);
        }
    }
    if (bad < 0)
        return kLutOK;

    const int maxValue = mMaxValue;
    if (!mIs3D)
        mMaxValue = FullScale1D(from, nullptr);
    std::array<int, 3> rgb;
    for (int i = from; i < bad; ++i) {
        const QString line = LineText(mLines[i]);
        if (!IsDataRow(line))
            continue;
        mLineIndex = i;
        const int code = RowValues(line, rgb);
        if (code != kLutOK)
            return code;
    }
    mMaxValue = maxValue;
    mLineIndex = bad;
    mDetail = badDetail;
    return badCode;
}

// One header line: a keyword of the form (applied), the first data row (the table begins), or
// neither (kLutNotAKeyword).
int LutReader::ParseLutTableRow(const QString& line) {
    for (int keyword = mKeywords.first; keyword < mKeywords.end; ++keyword) {
        if (!KeywordPatterns()[keyword].match(line).hasMatch())
            continue;
        if (mKeywordSeen[keyword]) {
            qCDebug(lcLut) << "CLutIF::ParseTableRow() - Parse Error - Keyword Repeated";
            return kLutKeywordRepeated;
        }
        mKeywordSeen[keyword] = true;
        return Apply(keyword, line);
    }
    if (!IsDataRow(line))
        return kLutNotAKeyword;
    for (int channel = 0; channel < 3; ++channel) {
        if (!(mDomainMin[channel] < mDomainMax[channel])) {
            qCDebug(lcLut) << "CLutIF::ParseTableRow() - Domain bounds reversed";
            return kLutDomainReversed;
        }
    }
    if (mIs3D && mCubeSize != 0)
        SetBlankCubeRows();
    mParserState = 1;
    return kLutOK;
}

int LutReader::Apply(int keyword, const QString& line) {
    const QStringList tokens = Tokens(line);
    const auto number = [&tokens](int index) {
        return index < tokens.size() ? tokens[index].toLongLong() : -1;
    };
    const auto depth = [this](long long bits) {
        if (bits < 1 || bits > 12)
            return kLutDepthTooLarge;
        mMaxValue = (1 << bits) - 1;
        return kLutOK;
    };
    switch (keyword) {
    case kTitle:
        return kLutOK;
    case kDomainMin:
    case kDomainMax: {
        auto& bounds = keyword == kDomainMin ? mDomainMin : mDomainMax;
        for (int channel = 0; channel < 3; ++channel)
            bounds[channel] = tokens.value(channel + 1).toFloat();
        return kLutOK;
    }
    case kCubeSizeLine:
    case kVerticesLine:
    case kLut3DLine:
        return SetCubeSize(number(1), tokens.value(1));
    case kGridLine:
        return SetCubeSize(tokens.size(), QString::number(tokens.size()));
    case kMeshLine: {
        // "Mesh 4 12": 2^4 + 1 points per axis, 12-bit output. A size too large to count is
        // named as the file gives it.
        const long long exponent = number(1);
        const bool countable = exponent >= 0 && exponent < 31;
        const long long size = countable ? (1LL << exponent) + 1 : 0;
        const int code = SetCubeSize(size, countable ? QString::number(size)
                                                     : QString("2^%1 + 1").arg(tokens.value(1)));
        return code != kLutOK ? code : depth(number(2));
    }
    case kMaxValueLine: {
        const long long value = number(2);
        if (value < 0 || value >= 4096)
            return kLutDepthTooLarge;
        mMaxValue = int(value);
        return kLutOK;
    }
    case kLut3DTag: {
        const QRegularExpressionMatch match = KeywordPatterns()[kLut3DTag].match(line);
        const int code = depth(match.captured(2).toLongLong());
        return code != kLutOK ? code
                              : SetCubeSize(match.captured(1).toLongLong(), match.captured(1));
    }
    default:
        return kLutOK;
    }
}

int LutReader::SetCubeSize(long long size, const QString& given) {
    if (size != 16 && size != 17) {
        qCDebug(lcLut) << "CLutIF::ParseTableRow() - Cube size out of range";
        mDetail = QString("size %1; 16 or 17 expected")
                      .arg(given.isEmpty() ? QString::number(size) : given);
        return kLutNotCubeSize;
    }
    mCubeSize = int(size);
    mTableEntries = mCubeSize * mCubeSize * mCubeSize;
    return kLutOK;
}

// A 3D table without a size in its header: the number of data rows decides (4096 or 4913).
int LutReader::ScanCubeSize(int from) {
    int rows = 0;
    for (int i = from; i < mLines.size(); ++i) {
        if (mLines[i].size() > kMaxLineBytes)
            return kLutLineSizeError;
        if (IsDataRow(LineText(mLines[i])))
            ++rows;
    }
    const int code = SetCubeSize(rows == 4096 ? 16 : rows == 4913 ? 17 : 0);
    if (code == kLutOK)
        SetBlankCubeRows();
    else
        mDetail = TableRows(rows) + "; 4096 or 4913 expected";
    return code;
}

// The full scale of a 1D table from its rows from line from on: the row count less one
// (.cube), or 1023 when its largest value is 1023 or less, else 4095 (.lut, .txt).
int LutReader::FullScale1D(int from, int* rows) const {
    int count = 0;
    double largest = 0;
    for (int i = from; i < mLines.size(); ++i) {
        const QString line = LineText(mLines[i]);
        if (!IsDataRow(line))
            continue;
        ++count;
        if (mFormat == kLutCube)
            continue;
        const QStringList tokens = Tokens(line);
        for (int channel = 0; channel < 3; ++channel) {
            const QString& token = tokens[channel];
            const double value = IsIntegerToken(token)
                                     ? token.toDouble()
                                     : RoundHalfUp((token.toDouble() - mDomainMin[channel]) /
                                                   (mDomainMax[channel] - mDomainMin[channel]));
            largest = std::max(largest, value);
        }
    }
    if (rows != nullptr)
        *rows = count;
    if (mFormat == kLutCube)
        return count - 1;
    return largest <= 1023 ? 1023 : 4095;
}

// A 1D table: 1024 or 4096 rows; its full scale from the row count (.cube) or from its largest
// value (.lut, .txt: up to 1023 is a 10-bit table).
int LutReader::Scan1DSize(int from) {
    for (int i = from; i < mLines.size(); ++i)
        if (mLines[i].size() > kMaxLineBytes)
            return kLutLineSizeError;
    int rows = 0;
    mMaxValue = FullScale1D(from, &rows);
    if (rows != 1024 && rows != 4096) {
        mDetail = TableRows(rows) + "; 1024 or 4096 expected";
        return kLutNot1DSize;
    }
    mBitDepth = rows == 1024 ? 10 : 12;
    mTableEntries = rows;
    return kLutOK;
}

// .cube files list red fastest, the image blue fastest: each row is put at its image position
// and converted at the end of the file.
int LutReader::ReIndex3DLutCubeData(const QString& line) {
    if (!IsDataRow(line))
        return kLutOK;
    if (mRowNumber > mTableEntries) {
        qCDebug(lcLut) << "CLutIF::IsTableDataMatched() - Cube out of size";
        mDetail = QString("more than %1 table rows").arg(mTableEntries);
        return kLutNotCubeSize;
    }
    // Values are checked here, at the row's own line; they are converted at the end.
    std::array<int, 3> rgb;
    const int code = RowValues(line, rgb);
    if (code != kLutOK)
        return code;
    const int n = mCubeSize;
    const int k = mCubeRowIndex;
    const int red = k % n;
    const int green = k / n % n;
    const int blue = k / (n * n);
    const int position = red * n * n + green * n + blue;
    mCubeRows[position] = line;
    mCubeRowLines[position] = mLineIndex;
    mLastRowLine = mLineIndex;
    ++mRowNumber;
    ++mCubeRowIndex;
    return kLutOK;
}

// The three values of a data row at the table's full scale M. Integer tokens are codes at full
// scale, except in .cube files, where every number is a real on the channel's domain.
int LutReader::RowValues(const QString& line, std::array<int, 3>& values) {
    const QStringList tokens = Tokens(line);
    for (int channel = 0; channel < 3; ++channel) {
        const QString& token = tokens[channel];
        double value;
        const bool integer = mFormat != kLutCube && IsIntegerToken(token);
        if (integer) {
            value = token.toDouble();
        } else {
            const float scale = 1.0f / (mDomainMax[channel] - mDomainMin[channel]);
            value = RoundHalfUp(double(mMaxValue) * double(scale) *
                                (token.toDouble() - double(mDomainMin[channel])));
        }
        if (!(value >= 0 && value <= mMaxValue)) {
            qCDebug(lcLut) << "CLutIF::IsTableDataMatched() - Value out of range";
            // The range as the file has it: codes from 0 to the full scale, or reals on the
            // channel's domain.
            mRange = integer ? RangeText(0, mMaxValue)
                             : RangeText(mDomainMin[channel], mDomainMax[channel]);
            mDetail = QString("%1 in the %2 column").arg(token, kChannelNames[channel]);
            return kLutOutOfRange;
        }
        values[channel] = int(value);
    }
    return kLutOK;
}

int LutReader::Is3DLutTableDataMatched(const QString& line) {
    if (!IsDataRow(line))
        return kLutOK;
    if (mRowNumber > mTableEntries) {
        qCDebug(lcLut) << "CLutIF::IsTableDataMatched() - Cube out of size";
        mDetail = QString("more than %1 table rows").arg(mTableEntries);
        return kLutNotCubeSize;
    }
    std::array<int, 3> rgb;
    const int code = RowValues(line, rgb);
    if (code != kLutOK)
        return code;
    // The device's 3D tables are 12-bit: a table of a smaller full scale is brought to 4095.
    if (mMaxValue != 4095)
        for (int& value : rgb)
            value = mMaxValue == 0 ? 0 : int(RoundHalfUp(value * 4095.0 / mMaxValue));
    Pack3DEntry(rgb);
    if (mFormat != kLutCube)
        mLastRowLine = mLineIndex;
    // A 17-point grid is stored as an 18-point one: a filler ends each blue run, a filler row
    // each green plane and a filler plane the red axis.
    if (mCubeSize % 2 == 1) {
        if (mRowNumber % 17 == 0)
            PackFillers(1);
        if (mRowNumber % 289 == 0)
            PackFillers(18);
        if (mRowNumber % 4913 == 0)
            PackFillers(324);
    }
    ++mRowNumber;
    return kLutOK;
}

void LutReader::Pack3DEntry(const std::array<int, 3>& rgb) {
    mRed3D.AddValue(rgb[0]);
    mGreen3D.AddValue(rgb[1]);
    mBlue3D.AddValue(rgb[2]);
}

void LutReader::PackFillers(int count) {
    for (int i = 0; i < count; ++i) {
        mRed3D.AddFiller();
        mGreen3D.AddFiller();
        mBlue3D.AddFiller();
    }
}

int LutReader::Is1DLutTableDataMatched(const QString& line) {
    if (!IsDataRow(line))
        return kLutOK;
    std::array<int, 3> rgb;
    const int code = RowValues(line, rgb);
    if (code != kLutOK)
        return code;
    // A 10-bit full scale is stored x 64, a 12-bit one x 16; a 1024-row table fills four
    // entries per row.
    const int scale = mMaxValue == 1023 ? 64 : 16;
    const int repeats = mBitDepth == 10 ? 4 : 1;
    QByteArray* tables[] = {&mRed1D, &mGreen1D, &mBlue1D};
    for (int repeat = 0; repeat < repeats; ++repeat) {
        for (int channel = 0; channel < 3; ++channel) {
            const int entry = rgb[channel] * scale;
            tables[channel]->append(char(entry & 0xFF));
            tables[channel]->append(char(entry >> 8 & 0xFF));
        }
    }
    mLastRowLine = mLineIndex;
    ++mRowNumber;
    return kLutOK;
}

QByteArray LutReader::Image(const QString& name) const {
    QByteArray image;
    image.reserve(kLutImageSize);
    if (mIs3D) {
        image = LutImageHeader(Lut3DFlags(mFormat, mCubeSize), name);
        image += mBlue3D.Table() + mGreen3D.Table() + mRed3D.Table();
    } else {
        const int mode = Lut1DRangeMode(mTableEntries, mMaxValue);
        image = LutImageHeader(Lut1DFlags(mFormat, mode), name);
        image += mGreen1D + mBlue1D + mRed1D;
    }
    image.append(kLutImageSize - image.size(), char(kLutFill));
    return image;
}

} // namespace

LutFileBound LutFileBoundOf(int format, bool is3D) {
    const KeywordRange keywords = KeywordsOf(format, is3D);
    LutFileBound bound;
    bound.rows = is3D ? 17 * 17 * 17 : 4096;
    bound.headerLines = keywords.end - keywords.first;
    // Each line at its longest, ended by CR LF.
    bound.bytes = qint64(bound.rows + bound.headerLines) * (kMaxLineBytes + 2) + kLutCommentRoom;
    return bound;
}

LutResult ConvertLutText(const QByteArray& text, const QString& name, int format, bool is3D) {
    return LutReader(format, is3D).Read(text, name);
}
