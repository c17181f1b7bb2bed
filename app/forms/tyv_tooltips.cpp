// The TYV menu tooltips; those the ZUN menus share come from there.
#include "tyv_tooltips.h"

#include "zun_tooltips.h"

namespace {

// The ratio serves as the title and again inside the text: "16:9" gives the bold title 16:9 and
// the line "a 16:9 aspect ratio. ". It must hold no asterisk or underscore, which RoiTooltip would
// take as style marks.
QString FixedAspect(const char* aspect) {
    return RoiTooltip(aspect, {QStringLiteral("Forces ROI to have"),
                               QStringLiteral("a %1 aspect ratio. ").arg(QLatin1String(aspect))});
}

// FixedSize("DV", "720x480") gives the title "Fixed Size - DV", then "size as DV video." and "Size
// is _not_ adjustable (720x480).". The title is kept in a named local so that its bytes outlive
// the call that reads them.
QString FixedSize(const char* name, const char* size) {
    const QByteArray title = QByteArray("Fixed Size - ") + name;
    return RoiTooltip(title.constData(),
                      {"Forces ROI to have the same", QStringLiteral("size as %1 video.").arg(name),
                       QStringLiteral("Size is _not_ adjustable (%1).").arg(size)});
}

} // namespace

// The first two entries are taken by position from the ZUN list, so reordering that list changes
// this menu too.
const QStringList& TyvSelectionTooltips() {
    static const QStringList kTips = {
        ttIn()[0], ttIn()[1],
        RoiTooltip("Fixed Aspect", {"Forces ROI to use the selected", "aspect ratio. "}),
        RoiTooltip("Fixed Size",
                   {"Forces ROI to use the selected", "size. ", "Size is _not_ adjustable."}),
        RoiTooltip("SDI Out", {"Forces ROI to have the same", "settings as the current ",
                               "*SDI Out Format* setting."})};
    return kTips;
}

const QStringList& TyvFixedAspectTooltips() {
    static const QStringList kTips = {FixedAspect("4:3"), FixedAspect("16:9"), FixedAspect("3:4"),
                                      FixedAspect("9:16")};
    return kTips;
}

const QStringList& TyvFixedSizeTooltips() {
    static const QStringList kTips = {FixedSize("DV", "720x480"), FixedSize("NTSC", "720x486"),
                                      FixedSize("PAL", "720x576"), FixedSize("720HD", "1280x720"),
                                      FixedSize("1080HD", "1920x1080")};
    return kTips;
}

// Hands out the ZUN list itself, not a copy: an edit there shows in both menus.
const QStringList& TyvFitTooltips() {
    return ttOut();
}
