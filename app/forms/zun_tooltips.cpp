// The ZUN menu tooltips as Qt rich-text documents.
#include "zun_tooltips.h"

#include <QStringList>

namespace {

// Opens the document up to and including the body tag, which RoiTooltip closes. The pre-wrap style
// keeps the spaces that many lines end in. The font family is one that InstallFormFontSubstitutes
// maps where it is missing; the size stays in points, as PixelFormFonts converts only widget fonts
// and style sheets.
const char* const kHead =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
    "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
    "p, li { white-space: pre-wrap; }\n"
    "</style></head><body style=\" font-family:'Lucida Grande'; font-size:11pt; "
    "font-weight:400; font-style:normal;\">\n";
// Shared by the empty and the filled paragraph. With all margins at zero, consecutive paragraphs
// sit together like lines of one text, so a visible gap needs an empty line.
const char* const kParagraph = "margin-top:0px; margin-bottom:0px; margin-left:0px; "
                               "margin-right:0px; -qt-block-indent:0; text-indent:0px;";

// One line as a paragraph: *text* runs bold, _text_ runs underlined; an empty line is an empty
// paragraph.
QString Paragraph(const QString& line) {
    // An empty line gets Qt's own mark for an empty paragraph and a line break, which keeps its
    // height as a blank row.
    if (line.isEmpty())
        return QStringLiteral("<p style=\"-qt-paragraph-type:empty; %1\"><br /></p>")
            .arg(QLatin1String(kParagraph));
    QString body;
    // Both flags start false for each line, so a run cannot continue into the next one: a mark
    // opened in a line has to be closed in the same line. Bold and underline may nest but must not
    // overlap, because a closing span ends whichever was opened last.
    bool bold = false;
    bool underline = false;
    for (const QChar c : line) {
        // The mark itself is dropped and only switches the style. In "Size is _not_ adjustable."
        // the first underscore opens an underlined span, the second closes it, and just the word
        // "not" is underlined. A literal asterisk or underscore therefore cannot be shown.
        if (c == QLatin1Char('*')) {
            body += bold ? QStringLiteral("</span>")
                         : QStringLiteral("<span style=\" font-weight:600;\">");
            bold = !bold;
        } else if (c == QLatin1Char('_')) {
            body += underline ? QStringLiteral("</span>")
                              : QStringLiteral("<span style=\" text-decoration: underline;\">");
            underline = !underline;
        } else {
            // Escaped one character at a time, so that a "<" or "&" in the text shows as itself
            // while the spans added above stay markup.
            body += QString(c).toHtmlEscaped();
        }
    }
    // Both values go in through one call, which replaces the two places in a single pass: a "%1"
    // that happened to be in the body would stay as text. Two chained calls would fill it in.
    return QStringLiteral("<p style=\" %1\">%2</p>").arg(QLatin1String(kParagraph), body);
}

} // namespace

// The title takes the same path as the lines, so a mark inside it would switch the style as well.
// It is read as Latin-1, so keep it to plain ASCII characters.
QString RoiTooltip(const char* title, const QStringList& lines) {
    QString text = QLatin1String(kHead);
    // The asterisks put around the title are what makes it bold: "Auto" goes to Paragraph as
    // "*Auto*".
    text += Paragraph(QStringLiteral("*%1*").arg(QLatin1String(title))) + QLatin1Char('\n');
    for (const QString& line : lines)
        text += Paragraph(line) + QLatin1Char('\n');
    return text + QStringLiteral("</body></html>");
}

// The position is the contract: entry n belongs to menu entry ttIn<n>, and TyvSelectionTooltips
// picks entries 0 and 1 by index. A new tooltip goes where its menu entry stands, and one put
// before "Variable" changes the TYV menu too.
const QStringList& ttIn() {
    // Built on the first call and kept for the rest of the run, so callers may hold the reference.
    static const QStringList tips{
        RoiTooltip("Auto", {"Automatically selects full screen ", "of input as ROI. ", "",
                            "Also forces output mode to *Auto* ", "which scales ROI to maximum",
                            "size with fixed aspect ratio. Uses", "mattes if needed."}),
        RoiTooltip("Variable",
                   {"Allows user to select arbitrary", "sized ROI with no constraints."}),
        RoiTooltip("Fixed Aspect - SDI Out",
                   {"Forces ROI to have the same", "aspect ratio as current ",
                    "*SDI Out Format* setting."}),
        RoiTooltip("Fixed Aspect - DV", {"Forces ROI to have the same",
                                         "aspect ratio as DV video (3:2).", "Size is adjustable."}),
        RoiTooltip("Fixed Aspect - NTSC", {"Forces ROI to have the same",
                                           "aspect ratio as NTSC video.", "Size is adjustable."}),
        RoiTooltip("Fixed Aspect - PAL",
                   {"Forces ROI to have the same", "aspect ratio as PAL video (5:4).",
                    "Size is adjustable."}),
        RoiTooltip("Fixed Aspect - HD",
                   {"Forces ROI to have the same", "aspect ratio as HD video (16:9).",
                    "Size is adjustable."}),
        RoiTooltip("Fixed Size - SDI Out",
                   {"Forces ROI to have the same", "size as current *SDI Out Format *", "setting.",
                    "Size is _not_ adjustable."}),
        RoiTooltip("Fixed Size - DV", {"Forces ROI to have the same", "size as DV video.",
                                       "Size is _not_ adjustable (720x480)."}),
        RoiTooltip("Fixed Size - NTSC", {"Forces ROI to have the same", "size as NTSC video.",
                                         "Size is _not_ adjustable (720x486)."}),
        RoiTooltip("Fixed Size - PAL", {"Forces ROI to have the same", "size as PAL video.",
                                        "Size is _not_ adjustable (720x576)."}),
        RoiTooltip("Fixed Size - 720HD", {"Forces ROI to have the same", "size as 720HD video.",
                                          "Size is _not_ adjustable (1280x720)."}),
        RoiTooltip("Fixed Size - 1080HD", {"Forces ROI to have the same", "size as 1080HD video.",
                                           "Size is _not_ adjustable (1920x1080)."}),
    };
    return tips;
}

// Also the TYV output scaling list, through TyvFitTooltips, so the wording and the order have to
// suit both menus.
const QStringList& ttOut() {
    static const QStringList tips{
        RoiTooltip("Auto",
                   {"Automatically scales ROI to maximum", "size to fit output region. Uses fixed ",
                    "aspect ratio defined by input ROI.", "", "Also, forces input mode to *Auto*",
                    "which selects full screen of input as ROI."}),
        RoiTooltip("Fixed Aspect - Matte", {"Scales ROI to maximum size to fit output",
                                            "region while maintaining ROI's aspect ratio. ",
                                            "Matting may occur if input aspect ratio does ",
                                            "not match output aspect ratio."}),
        RoiTooltip("Full Screen", {"Scales ROI to maximum size to fit output",
                                   "geometry. This may change aspect ratio", "of ROI image. ",
                                   "No matting will occur."}),
        RoiTooltip("None - Crop/Matte", {"No scaling occurs to ROI. It is centered",
                                         "in output region using cropping or ", "matting only."}),
        RoiTooltip("Variable", {"Allows user to arbitrarily change position",
                                "and scaling of ROI as it is placed into the ", "output region."}),
    };
    return tips;
}
