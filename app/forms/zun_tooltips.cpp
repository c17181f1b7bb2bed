// The ZUN menu tooltips as Qt rich-text documents.
#include "zun_tooltips.h"

#include <QStringList>

namespace {

const char* const kHead =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
    "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
    "p, li { white-space: pre-wrap; }\n"
    "</style></head><body style=\" font-family:'Lucida Grande'; font-size:11pt; "
    "font-weight:400; font-style:normal;\">\n";
const char* const kParagraph = "margin-top:0px; margin-bottom:0px; margin-left:0px; "
                               "margin-right:0px; -qt-block-indent:0; text-indent:0px;";

// One line as a paragraph: *text* runs bold, _text_ runs underlined; an empty line is an empty
// paragraph.
QString Paragraph(const QString& line) {
    if (line.isEmpty())
        return QStringLiteral("<p style=\"-qt-paragraph-type:empty; %1\"><br /></p>")
            .arg(QLatin1String(kParagraph));
    QString body;
    bool bold = false;
    bool underline = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('*')) {
            body += bold ? QStringLiteral("</span>")
                         : QStringLiteral("<span style=\" font-weight:600;\">");
            bold = !bold;
        } else if (c == QLatin1Char('_')) {
            body += underline ? QStringLiteral("</span>")
                              : QStringLiteral("<span style=\" text-decoration: underline;\">");
            underline = !underline;
        } else {
            body += QString(c).toHtmlEscaped();
        }
    }
    return QStringLiteral("<p style=\" %1\">%2</p>").arg(QLatin1String(kParagraph), body);
}

// The document of a title (bold) and its lines.
QString Tooltip(const char* title, const QStringList& lines) {
    QString text = QLatin1String(kHead);
    text += Paragraph(QStringLiteral("*%1*").arg(QLatin1String(title))) + QLatin1Char('\n');
    for (const QString& line : lines)
        text += Paragraph(line) + QLatin1Char('\n');
    return text + QStringLiteral("</body></html>");
}

} // namespace

const QString ttIn0 =
    Tooltip("Auto", {"Automatically selects full screen ", "of input as ROI. ", "",
                     "Also forces output mode to *Auto* ", "which scales ROI to maximum",
                     "size with fixed aspect ratio. Uses", "mattes if needed."});
const QString ttIn1 =
    Tooltip("Variable", {"Allows user to select arbitrary", "sized ROI with no constraints."});
const QString ttIn2 =
    Tooltip("Fixed Aspect - SDI Out", {"Forces ROI to have the same", "aspect ratio as current ",
                                       "*SDI Out Format* setting."});
const QString ttIn3 =
    Tooltip("Fixed Aspect - DV", {"Forces ROI to have the same", "aspect ratio as DV video (3:2).",
                                  "Size is adjustable."});
const QString ttIn4 =
    Tooltip("Fixed Aspect - NTSC",
            {"Forces ROI to have the same", "aspect ratio as NTSC video.", "Size is adjustable."});
const QString ttIn5 =
    Tooltip("Fixed Aspect - PAL", {"Forces ROI to have the same",
                                   "aspect ratio as PAL video (5:4).", "Size is adjustable."});
const QString ttIn6 =
    Tooltip("Fixed Aspect - HD", {"Forces ROI to have the same", "aspect ratio as HD video (16:9).",
                                  "Size is adjustable."});
const QString ttIn7 = Tooltip("Fixed Size - SDI Out",
                              {"Forces ROI to have the same", "size as current *SDI Out Format *",
                               "setting.", "Size is _not_ adjustable."});
const QString ttIn8 =
    Tooltip("Fixed Size - DV", {"Forces ROI to have the same", "size as DV video.",
                                "Size is _not_ adjustable (720x480)."});
const QString ttIn9 =
    Tooltip("Fixed Size - NTSC", {"Forces ROI to have the same", "size as NTSC video.",
                                  "Size is _not_ adjustable (720x486)."});
const QString ttIn10 =
    Tooltip("Fixed Size - PAL", {"Forces ROI to have the same", "size as PAL video.",
                                 "Size is _not_ adjustable (720x576)."});
const QString ttIn11 =
    Tooltip("Fixed Size - 720HD", {"Forces ROI to have the same", "size as 720HD video.",
                                   "Size is _not_ adjustable (1280x720)."});
const QString ttIn12 =
    Tooltip("Fixed Size - 1080HD", {"Forces ROI to have the same", "size as 1080HD video.",
                                    "Size is _not_ adjustable (1920x1080)."});
const QString ttOut0 = Tooltip(
    "Auto", {"Automatically scales ROI to maximum", "size to fit output region. Uses fixed ",
             "aspect ratio defined by input ROI.", "", "Also, forces input mode to *Auto*",
             "which selects full screen of input as ROI."});
const QString ttOut1 = Tooltip(
    "Fixed Aspect - Matte",
    {"Scales ROI to maximum size to fit output", "region while maintaining ROI's aspect ratio. ",
     "Matting may occur if input aspect ratio does ", "not match output aspect ratio."});
const QString ttOut2 = Tooltip("Full Screen", {"Scales ROI to maximum size to fit output",
                                               "geometry. This may change aspect ratio",
                                               "of ROI image. ", "No matting will occur."});
const QString ttOut3 =
    Tooltip("None - Crop/Matte", {"No scaling occurs to ROI. It is centered",
                                  "in output region using cropping or ", "matting only."});
const QString ttOut4 =
    Tooltip("Variable", {"Allows user to arbitrarily change position",
                         "and scaling of ROI as it is placed into the ", "output region."});
