// QUENNA status display: registers and settings in; label texts, colours, the analog output
// bracket, the lamp and the control state out.
#include "quenna_settings.h"
#include "quenna_status.h"
#include "status_check.h"

#include <QtTest>

namespace {

// The rows give registers as "10=C0 11=01".
QuennaStatus Decode(const QString& registers, const Values& settings) {
    // A fresh rig and model for each call keep one row's settings out of the next. The settings
    // must be applied before decoding, because the decoder takes the model as well as the
    // registers and several labels come from the settings.
    OfflineRig rig;
    CQuenna model(*rig.engine, 0, 0);
    Apply(model, settings);
    return DecodeQuennaStatus(ImageOf(registers), model);
}

// Maps the field name in a row to the status member it checks. A new label needs an entry here
// before rows can name it.
const StatusFields<QuennaStatus> kLabels = {
    {"downconvert", &QuennaStatus::downconvert},
    {"aspectConvert", &QuennaStatus::aspectConvert},
    {"focus", &QuennaStatus::focus},
    {"graticule", &QuennaStatus::graticule},
    {"analogFormat", &QuennaStatus::analogFormat},
    {"colorSpace", &QuennaStatus::colorSpace},
    {"pedestal", &QuennaStatus::pedestal},
    {"sdiIn", &QuennaStatus::imageSdiIn1Format},
    {"sdiOut", &QuennaStatus::imageSdiOutFormat},
    {"hdSdiOut", &QuennaStatus::imageHdSdiOutFormat},
    {"out1", &QuennaStatus::imageYGOutput},
    {"out2", &QuennaStatus::imagePbBOutput},
    {"out3", &QuennaStatus::imagePrROutput},
    {"analogOut", &QuennaStatus::imageAnalogOutFormat},
    {"cmpstOut", &QuennaStatus::imageAnalogOutCmpstFormat},
    {"group", &QuennaStatus::imageAnalogOutColorSpace},
};

// Settings: analog format (index 8) and the two colour flags (space 7, difference 5).
const Values kComposite = kQuennaFactory;
// Component output with the colour-space flag set. The difference flag stays 0, as RGB chosen from
// the factory state leaves it.
const Values kRgb = With(With(kQuennaFactory, 8, 1), 7, 1);
// SMPTE is component output with both colour flags at 0, so the analog format alone has to change.
const Values kSmpte = With(kQuennaFactory, 8, 1);
// Betacam is marked by the difference flag while the colour-space flag stays 0; with that flag at
// 1 the selection would be RGB.
const Values kBetacam = With(With(kQuennaFactory, 8, 1), 5, 1);

} // namespace

// Qt Test runs each slot once for every row that its _data partner adds. The labels and codeTables
// slots check one label's text and colour per row, while state and grouping check the remaining
// parts of the decoded status. Each row goes through Decode, which builds its own model.
class TestQuennaStatus : public QObject {
    Q_OBJECT
private slots:
    void labels_data() {
        // The columns have to exist before the first row is added. A row gives its name, the
        // label, the registers, the settings, and the expected text and colour.
        AddStatusColumns();
        const Values f = kQuennaFactory;
        // Inputs. An HD input decodes the down-convert mode in effect, an SD one the aspect
        // conversion; without video both are decoded.
        AddStatusRow("HD input", "sdiIn", "10=C0 11=01 12=01", f, "1080i29.97", "blue");
        // The HD output repeats the input format, here with no output code in register 17.
        AddStatusRow("HD input: loop output", "hdSdiOut", "10=C0 11=01 12=01", f, "1080i29.97",
                     "blue");
        // In register 10, bits 7 and 6 both set mean video, bits 5-4 are the input kind and bits
        // 3-0 the format code. C7 is therefore video, kind 0, code 7. Register 11 is left out and
        // its 1000/1001 bit counts as 0, which gives 720p60 and not 720p59.94.
        AddStatusRow("HD input whole rate", "sdiIn", "10=C7 12=01", f, "720p60", "blue");
        AddStatusRow("HD input code 15", "sdiIn", "10=CF 12=01", f, "No Video", "red");
        // Register 14 reports the mode in effect, and that is what the label shows: code 2 gives
        // Anamorphic although the factory setting is 1.
        AddStatusRow("HD: down-convert", "downconvert", "10=C0 12=01 14=02", f, "Anamorphic",
                     "black");
        AddStatusRow("HD: down-convert code 5", "downconvert", "10=C0 12=01 14=05", f, "???",
                     "black");
        // Register 15 holds 40, which an SD input would show as Pillarbox. The dashes prove that
        // the input kind is checked before the code.
        AddStatusRow("HD: no aspect", "aspectConvert", "10=C0 12=01 15=40", f, "-------", "black");
        // Bits 3-1 of register 11 are the SD standard: 04 is standard 2 and 06 below is standard
        // 3.
        AddStatusRow("SD 525", "sdiIn", "10=D0 11=04 12=01", f, "525i29.97", "blue");
        AddStatusRow("SD 625", "sdiIn", "10=D0 11=06 12=01", f, "625i25", "blue");
        AddStatusRow("SD: no down-convert", "downconvert", "10=D0 11=04 12=01 14=02", f, "-------",
                     "black");
        AddStatusRow("SD: aspect", "aspectConvert", "10=D0 11=04 12=01 15=40", f, "Pillarbox",
                     "black");
        // E0 is code 7 in bits 7-5. It has no name, so the label shows question marks, while
        // dashes mean that the label does not apply.
        AddStatusRow("SD: aspect code 7", "aspectConvert", "10=D0 11=04 12=01 15=E0", f, "???",
                     "black");
        AddStatusRow("1080p59.94", "sdiIn", "10=ED 11=01 12=01", f, "1080p59.94", "blue");
        // The 1080p kind knows only codes 13 and 14 among those tested; code 3, valid for an HD
        // input, counts as no video here.
        AddStatusRow("1080p kind, other code", "sdiIn", "10=E3 12=01", f, "No Video", "red");
        // Code 0 in register 14 would read Letterbox for an HD input, so the dashes show that this
        // kind leaves the code unused.
        AddStatusRow("1080p kind: neither HD nor SD", "downconvert", "10=ED 12=01 14=00", f,
                     "-------", "black");
        AddStatusRow("kind 3", "sdiIn", "10=F0 12=01", f, "No Video", "red");
        AddStatusRow("no video: bit 7 clear", "sdiIn", "10=40 12=01", f, "No Video", "red");
        // Register 17 holds a valid 525-line code, yet the missing input decides the text and the
        // colour of the output.
        AddStatusRow("no video: output", "sdiOut", "10=40 12=01 17=24", f, "No Video", "red");
        AddStatusRow("no video: analog caption", "analogOut", "10=40 12=01", f, "No Video", "red");
        AddStatusRow("no video: down-convert decoded", "downconvert", "10=40 12=01 14=01", f,
                     "Crop", "black");
        AddStatusRow("no video: aspect decoded", "aspectConvert", "10=40 12=01 15=A0", f, "Off",
                     "black");
        AddStatusRow("no video: pedestal", "pedestal", "10=40 12=01", f, "-------", "black");
        // Outputs.
        AddStatusRow("525 output", "sdiOut", "10=C0 12=01 17=24", f, "525i29.97", "blue");
        AddStatusRow("525 output: pedestal shown", "pedestal", "10=C0 12=01 17=24", f, "Off",
                     "black");
        AddStatusRow("625 output", "sdiOut", "10=C0 12=01 17=35", f, "625i25", "blue");
        // The pedestal belongs to 525-line output, so kind 3 shows dashes whatever the setting
        // holds.
        AddStatusRow("625 output: no pedestal", "pedestal", "10=C0 12=01 17=35", f, "-------",
                     "black");
        // Bit 4 of register 15 turns the kind 0 text from 1080i into 1080psf; the next row has the
        // same register 17 without it.
        AddStatusRow("PsF output", "sdiOut", "10=C0 12=01 15=10 17=02", f, "1080psf59.94", "blue");
        AddStatusRow("interlaced output", "sdiOut", "10=C0 12=01 17=02", f, "1080i59.94", "blue");
        AddStatusRow("2K output", "sdiOut", "10=C0 12=01 17=C1", f, "2Kx1080p60", "blue");
        AddStatusRow("1080p output", "sdiOut", "10=C0 12=01 17=48", f, "1080p50", "blue");
        // An unknown kind and an unknown rate each give one question mark: 50 is kind 5, rate 0.
        AddStatusRow("unknown kind and rate", "sdiOut", "10=C0 12=01 17=50", f, "??", "blue");
        AddStatusRow("rate code 9", "sdiOut", "10=C0 12=01 17=19", f, "720p?", "blue");
        AddStatusRow("analog composite caption", "cmpstOut", "10=C0 12=01 17=35", f, "625i25",
                     "blue");
        // Software control: the settings' own values.
        AddStatusRow("Auto AFD with video: highlighted", "downconvert", "10=C0 12=01 14=00",
                     With(f, 9, 4), "Letterbox", "blue");
        // With Auto AFD set, the text still comes from register 14. The colour carries the state
        // of the input: blue with video, red without.
        AddStatusRow("Auto AFD without video", "downconvert", "10=40 12=01 14=00", With(f, 9, 4),
                     "Letterbox", "red");
        AddStatusRow("focus", "focus", "10=C0 12=01", With(f, 0, 1), "On", "black");
        // Focus rules out the graticule: bit 7 of register 22 is set and the picture is a
        // letterbox, but the label stays at dashes.
        AddStatusRow("focus on: no graticule", "graticule", "10=C0 12=01 14=00 22=80",
                     With(f, 0, 1), "-------", "black");
        // Under software control the graticule comes from bit 7 of register 22 and not from the
        // setting, which is 0 here while the label reads On.
        AddStatusRow("graticule on a letterbox", "graticule", "10=C0 12=01 14=00 22=80", f, "On",
                     "black");
        AddStatusRow("graticule on an anamorphic picture", "graticule", "10=C0 12=01 14=02", f,
                     "Off", "black");
        // Only letterbox and anamorphic pictures, codes 0 and 2, take a graticule in these rows; a
        // crop shows dashes even with register 22 at 80.
        AddStatusRow("no graticule on a crop", "graticule", "10=C0 12=01 14=01 22=80", f, "-------",
                     "black");
        // The SD input reads no down-convert code: the graticule is not applicable.
        AddStatusRow("no graticule without a down-convert code", "graticule",
                     "10=D0 11=04 12=01 14=00 22=80", f, "-------", "black");
        AddStatusRow("composite", "analogFormat", "10=C0 12=01", f, "Composite", "black");
        AddStatusRow("composite: no colour space", "colorSpace", "10=C0 12=01", f, "-------",
                     "black");
        AddStatusRow("RGB", "colorSpace", "10=C0 12=01", kRgb, "RGB", "black");
        AddStatusRow("SMPTE", "colorSpace", "10=C0 12=01", kSmpte, "YPbPr (SMPTE)", "black");
        AddStatusRow("Betacam", "colorSpace", "10=C0 12=01 17=35", kBetacam, "YPbPr (Betacam)",
                     "black");
        // The group caption follows the output lines as well as the setting. The row above has the
        // same registers and settings and its colour-space label still reads Betacam.
        AddStatusRow("Betacam on 625 lines: SMPTE group", "group", "10=C0 12=01 17=35", kBetacam,
                     "SMPTE", "blue");
        AddStatusRow("Betacam on 525 lines", "group", "10=C0 12=01 17=24", kBetacam, "Betacam",
                     "blue");
        // Among the component selections SMPTE shows no pedestal even on 525 lines, while RGB in
        // the next row does.
        AddStatusRow("SMPTE 525: no pedestal", "pedestal", "10=C0 12=01 17=24", kSmpte, "-------",
                     "black");
        AddStatusRow("RGB 525: pedestal", "pedestal", "10=C0 12=01 17=24", With(kRgb, 6, 1), "On",
                     "black");
        // With composite output the first connector carries composite and the other two S-Video,
        // so the group caption names S-Video.
        AddStatusRow("composite outputs", "out1", "10=C0 12=01", f, "Composite", "blue");
        AddStatusRow("composite group", "group", "10=C0 12=01", f, "S-Video", "blue");
        AddStatusRow("RGB outputs", "out3", "10=C0 12=01", kRgb, "R", "blue");
        AddStatusRow("SMPTE outputs", "out2", "10=C0 12=01", kSmpte, "Pb", "blue");
        // Format 3 is neither composite nor component; it decodes to question marks and not to one
        // of the two.
        AddStatusRow("unknown format", "out1", "10=C0 12=01", With(f, 8, 3), "???", "blue");
        AddStatusRow("unknown format text", "analogFormat", "10=C0 12=01", With(f, 8, 3), "???",
                     "black");
        // Local control: the switches' values, except the connector names, which follow the
        // settings.
        AddStatusRow("local focus", "focus", "10=C0 12=04", f, "On", "black");
        AddStatusRow("local graticule", "graticule", "10=C0 12=02 14=00", f, "On", "black");
        AddStatusRow("local component", "analogFormat", "10=C0 12=80", f, "Component", "black");
        AddStatusRow("local RGB", "colorSpace", "10=C0 12=40", kSmpte, "RGB", "black");
        // The RGB switch alone cannot tell SMPTE from Betacam, so the local text is plain YPbPr.
        AddStatusRow("local YPbPr", "colorSpace", "10=C0 12=00", kRgb, "YPbPr", "black");
        // The switches say component, but the connector names stay with the composite setting.
        AddStatusRow("local: names follow the settings", "out1", "10=C0 12=80", f, "Composite",
                     "blue");
        // A0 is the component switch 80 with the pedestal switch 20, so the label reads On against
        // a setting of 0.
        AddStatusRow("local component: pedestal from the switch", "pedestal", "10=C0 12=A0 17=24",
                     f, "On", "black");
        // With neither 80 nor 40 set, the pedestal switch is passed over and the setting's 0 gives
        // Off.
        AddStatusRow("local YPbPr: pedestal from the setting", "pedestal", "10=C0 12=20 17=24",
                     kSmpte, "Off", "black");
        // 60 is the RGB switch with the pedestal switch. The label goes to dashes although the
        // output has 525 lines.
        AddStatusRow("local RGB: pedestal from the switch, not shown", "pedestal",
                     "10=C0 12=60 17=24", kSmpte, "-------", "black");
        // A composite output computes no selection: the pedestal is the setting's.
        AddStatusRow("local composite: pedestal from the setting", "pedestal", "10=C0 12=20 17=24",
                     With(f, 6, 1), "On", "black");
        // Same registers as the row above, but with the setting at 0, so the two together prove
        // that the setting decides.
        AddStatusRow("local composite: switch pedestal ignored", "pedestal", "10=C0 12=20 17=24", f,
                     "Off", "black");
    }
    // Looks up the row's label in kLabels and compares it with what Decode returns for the row's
    // registers and settings.
    void labels() { VerifyStatusField(kLabels, Decode); }

    // Every code of every table, once; register 12 = 01 (software control) unless local.
    void codeTables_data() {
        // These rows walk the code tables one entry at a time. Many add bits that the label must
        // ignore, so changing a mask or a shift in the decoder shows up here.
        AddStatusColumns();
        const Values f = kQuennaFactory;
        // HD input formats (register 10 kind 0): both texts where the 1000/1001 rate differs.
        AddStatusRow("HD 0", "sdiIn", "10=C0 12=01", f, "1080i30", "blue");
        AddStatusRow("HD 0 fractional", "sdiIn", "10=C0 11=01 12=01", f, "1080i29.97", "blue");
        // Codes at 25 and 50 Hz keep one text with the 1000/1001 bit set, since those rates have
        // no fractional form.
        AddStatusRow("HD 1 fractional", "sdiIn", "10=C1 11=01 12=01", f, "1080i25", "blue");
        AddStatusRow("HD 2", "sdiIn", "10=C2 12=01", f, "1080i30", "blue");
        // 05 is the 1000/1001 bit with SD standard 2 beside it. An HD input uses only bit 0, so
        // the standard changes nothing.
        AddStatusRow("HD 2 fractional", "sdiIn", "10=C2 11=05 12=01", f, "1080i29.97", "blue");
        AddStatusRow("HD 3", "sdiIn", "10=C3 12=01", f, "1080i25", "blue");
        AddStatusRow("HD 4", "sdiIn", "10=C4 12=01", f, "1080p30", "blue");
        AddStatusRow("HD 4 fractional", "sdiIn", "10=C4 11=01 12=01", f, "1080p29.97", "blue");
        AddStatusRow("HD 5 fractional", "sdiIn", "10=C5 11=01 12=01", f, "1080p25", "blue");
        // 04 leaves bit 0 clear, so the rate stays a whole 24 despite the nonzero register.
        AddStatusRow("HD 6", "sdiIn", "10=C6 11=04 12=01", f, "1080p24", "blue");
        AddStatusRow("HD 6 fractional", "sdiIn", "10=C6 11=01 12=01", f, "1080p23.98", "blue");
        AddStatusRow("HD 7", "sdiIn", "10=C7 12=01", f, "720p60", "blue");
        AddStatusRow("HD 7 fractional", "sdiIn", "10=C7 11=01 12=01", f, "720p59.94", "blue");
        AddStatusRow("HD 8", "sdiIn", "10=C8 12=01", f, "1080psf24", "blue");
        AddStatusRow("HD 8 fractional", "sdiIn", "10=C8 11=01 12=01", f, "1080psf23.98", "blue");
        AddStatusRow("HD 9 fractional", "sdiIn", "10=C9 11=01 12=01", f, "720p50", "blue");
        AddStatusRow("HD 10 fractional", "sdiIn", "10=CA 11=01 12=01", f, "720p30", "blue");
        AddStatusRow("HD 11", "sdiIn", "10=CB 12=01", f, "720p25", "blue");
        AddStatusRow("HD 12 fractional", "sdiIn", "10=CC 11=01 12=01", f, "720p24", "blue");
        AddStatusRow("HD 13", "sdiIn", "10=CD 12=01", f, "1080p60", "blue");
        AddStatusRow("HD 13 fractional", "sdiIn", "10=CD 11=01 12=01", f, "1080p59.94", "blue");
        AddStatusRow("HD 14", "sdiIn", "10=CE 11=01 12=01", f, "1080p50", "blue");
        AddStatusRow("HD 15 fractional", "sdiIn", "10=CF 11=01 12=01", f, "No Video", "red");
        // The other column of the codes whose two texts agree.
        AddStatusRow("HD 1", "sdiIn", "10=C1 12=01", f, "1080i25", "blue");
        AddStatusRow("HD 3 fractional", "sdiIn", "10=C3 11=01 12=01", f, "1080i25", "blue");
        AddStatusRow("HD 5", "sdiIn", "10=C5 12=01", f, "1080p25", "blue");
        AddStatusRow("HD 9", "sdiIn", "10=C9 12=01", f, "720p50", "blue");
        AddStatusRow("HD 10", "sdiIn", "10=CA 12=01", f, "720p30", "blue");
        AddStatusRow("HD 11 fractional", "sdiIn", "10=CB 11=01 12=01", f, "720p25", "blue");
        AddStatusRow("HD 12", "sdiIn", "10=CC 12=01", f, "720p24", "blue");
        AddStatusRow("HD 14 whole", "sdiIn", "10=CE 12=01", f, "1080p50", "blue");
        AddStatusRow("1080p kind 14 whole", "sdiIn", "10=EE 12=01", f, "1080p50", "blue");
        // SD inputs: standard 2 is 525 lines, any other 625; the 1000/1001 bit plays no part.
        AddStatusRow("SD standard 2 fractional", "sdiIn", "10=D0 11=05 12=01", f, "525i29.97",
                     "blue");
        AddStatusRow("SD standard 0", "sdiIn", "10=D0 11=01 12=01", f, "625i25", "blue");
        // 0E is standard 7 in bits 3-1 with bit 0 clear.
        AddStatusRow("SD standard 7", "sdiIn", "10=D0 11=0E 12=01", f, "625i25", "blue");
        // 1080p kind.
        AddStatusRow("1080p kind 13", "sdiIn", "10=ED 12=01", f, "1080p60", "blue");
        AddStatusRow("1080p kind 14", "sdiIn", "10=EE 11=01 12=01", f, "1080p50", "blue");
        AddStatusRow("1080p kind 0", "sdiIn", "10=E0 12=01", f, "No Video", "red");
        // Bit 7 alone is not enough for video; together with 10=40 this row shows that both bits
        // are required.
        AddStatusRow("present bit 6 clear", "sdiIn", "10=80 12=01", f, "No Video", "red");
        // Output formats: register 17 = 2K, kind, rate; register 15 bit 4 PsF.
        const QString hd = "10=C0 12=01 ";
        // The prefix ends in a space so that further registers can be appended to it.
        AddStatusRow("kind 0 rate 1", "sdiOut", hd + "17=01", f, "1080i60", "blue");
        AddStatusRow("kind 0 PsF rate 2", "sdiOut", hd + "15=10 17=02", f, "1080psf59.94", "blue");
        AddStatusRow("kind 1 rate 2", "sdiOut", hd + "17=12", f, "720p59.94", "blue");
        // 93 is the 2K flag, kind 1 and rate 3. Neither that flag nor PsF changes a 720p text.
        AddStatusRow("kind 1 PsF 2K", "sdiOut", hd + "15=10 17=93", f, "720p30", "blue");
        AddStatusRow("kind 2 rate 3", "sdiOut", hd + "17=23", f, "525i30", "blue");
        AddStatusRow("kind 3 rate 4", "sdiOut", hd + "17=34", f, "625i29.97", "blue");
        // PsF is set but plays no part for kind 4, which stays 1080p.
        AddStatusRow("kind 4 rate 5", "sdiOut", hd + "15=10 17=45", f, "1080p25", "blue");
        AddStatusRow("kind 4 2K rate 6", "sdiOut", hd + "17=C6", f, "2Kx1080p24", "blue");
        // An unknown kind keeps its rate: 57 is kind 5, rate 7, giving a question mark and 23.98.
        AddStatusRow("kind 5 rate 7", "sdiOut", hd + "17=57", f, "?23.98", "blue");
        AddStatusRow("kind 7 rate 8", "sdiOut", hd + "17=78", f, "?50", "blue");
        AddStatusRow("rate 0", "sdiOut", hd + "17=00", f, "1080i?", "blue");
        AddStatusRow("rate 15", "sdiOut", hd + "17=3F", f, "625i?", "blue");
        // Down-convert in effect (register 14 bits 2-0), with an HD input.
        AddStatusRow("down-convert 0", "downconvert", hd + "14=F8", f, "Letterbox", "black");
        AddStatusRow("down-convert 1", "downconvert", hd + "14=01", f, "Crop", "black");
        AddStatusRow("down-convert 2", "downconvert", hd + "14=02", f, "Anamorphic", "black");
        AddStatusRow("down-convert 3", "downconvert", hd + "14=03", f, "14x9", "black");
        AddStatusRow("down-convert 4", "downconvert", hd + "14=04", f, "???", "black");
        AddStatusRow("down-convert 7", "downconvert", hd + "14=07", f, "???", "black");
        // Aspect conversion in effect (register 15 bits 7-5), with an SD input.
        const QString sd = "10=D0 11=04 12=01 ";
        // 1F fills the bits below the code, PsF included, and the code is still 0.
        AddStatusRow("aspect 0", "aspectConvert", sd + "15=1F", f, "Letterbox", "black");
        AddStatusRow("aspect 1", "aspectConvert", sd + "15=20", f, "H Crop", "black");
        AddStatusRow("aspect 2", "aspectConvert", sd + "15=40", f, "Pillarbox", "black");
        AddStatusRow("aspect 3", "aspectConvert", sd + "15=60", f, "V Crop", "black");
        AddStatusRow("aspect 4", "aspectConvert", sd + "15=80", f, "14x9", "black");
        AddStatusRow("aspect 5", "aspectConvert", sd + "15=A0", f, "Off", "black");
        AddStatusRow("aspect 6", "aspectConvert", sd + "15=C0", f, "???", "black");
        AddStatusRow("aspect 7", "aspectConvert", sd + "15=E0", f, "???", "black");
        // Settings under software control, switches under local control.
        AddStatusRow("focus 0", "focus", hd + "12=05", f, "Off", "black");
        // FA has bits 0 and 2 clear and the rest set: local control with the focus switch off,
        // which overrides the setting's 1.
        AddStatusRow("local focus 0", "focus", "10=C0 12=FA", With(f, 0, 1), "Off", "black");
        AddStatusRow("graticule 0", "graticule", hd + "12=03 14=00", f, "Off", "black");
        // Register 22 counts only under software control; here the graticule switch is off and
        // wins.
        AddStatusRow("local graticule 0", "graticule", "10=C0 12=00 14=00 22=80", f, "Off",
                     "black");
        AddStatusRow("format 1", "analogFormat", hd + "12=01", kSmpte, "Component", "black");
        AddStatusRow("local format 0", "analogFormat", "10=C0 12=00", kSmpte, "Composite", "black");
        AddStatusRow("pedestal on", "pedestal", hd + "17=24", With(f, 6, 1), "On", "black");
        // Connector names and group by analog format and colour-space selection.
        AddStatusRow("composite out2", "out2", hd, f, "Y", "blue");
        AddStatusRow("composite out3", "out3", hd, f, "C", "blue");
        AddStatusRow("RGB out1", "out1", hd, kRgb, "G", "blue");
        AddStatusRow("RGB out2", "out2", hd, kRgb, "B", "blue");
        AddStatusRow("RGB out3", "out3", hd, kRgb, "R", "blue");
        AddStatusRow("RGB group", "group", hd, kRgb, "RGB", "blue");
        AddStatusRow("SMPTE out1", "out1", hd, kSmpte, "Y", "blue");
        AddStatusRow("SMPTE out2", "out2", hd, kSmpte, "Pb", "blue");
        AddStatusRow("SMPTE out3", "out3", hd, kSmpte, "Pr", "blue");
        AddStatusRow("SMPTE group", "group", hd + "17=24", kSmpte, "SMPTE", "blue");
        AddStatusRow("Betacam out1", "out1", hd, kBetacam, "Y", "blue");
        AddStatusRow("Betacam out2", "out2", hd, kBetacam, "Pb", "blue");
        AddStatusRow("Betacam out3", "out3", hd, kBetacam, "Pr", "blue");
        // Format 2 must fail to decode on each connector and in the group, not only on the first
        // output.
        AddStatusRow("format 2 out2", "out2", hd, With(f, 8, 2), "???", "blue");
        AddStatusRow("format 2 out3", "out3", hd, With(f, 8, 2), "???", "blue");
        AddStatusRow("format 2 group", "group", hd, With(f, 8, 2), "???", "blue");
    }
    void codeTables() { VerifyStatusField(kLabels, Decode); }

    // Control, lamp and FPGA version.
    void state_data() {
        QTest::addColumn<QString>("registers");
        QTest::addColumn<bool>("software");
        QTest::addColumn<QString>("lamp");
        QTest::addColumn<QString>("version");
        // Registers left out of a row decode as 0, hence version 0.0 and a lamp that is off.
        QTest::newRow("software control, lamp off") << "12=01" << true << kLedOffIcon << "0.0";
        // FE sets each bit except bit 0, so that bit alone decides who has control. Bit 6 of
        // register 19 is the green lamp.
        QTest::newRow("local control, green") << "12=FE 19=40" << false << kLedGreenIcon << "0.0";
        QTest::newRow("red lamp") << "12=01 19=80" << true << kLedRedIcon << "0.0";
        // Bit 7 is red and bit 6 green; both together give amber, and the lower bits do not
        // matter.
        QTest::newRow("amber lamp") << "12=01 19=FF" << true << kLedAmberIcon << "0.0";
        QTest::newRow("FPGA 2.5") << "1=02 2=05 12=01" << true << kLedOffIcon << "2.5";
        // Each version byte is printed in decimal: 0A and 0C become 10.12.
        QTest::newRow("FPGA 10.12") << "1=0A 2=0C 12=01" << true << kLedOffIcon << "10.12";
    }
    void state() {
        QFETCH(QString, registers);
        // The factory settings serve for all rows, as the expected values vary with the registers
        // alone.
        const QuennaStatus s = Decode(registers, kQuennaFactory);
        QTEST(s.softwareControl, "software");
        QTEST(s.ledIcon, "lamp");
        QTEST(s.fpgaVersion, "version");
    }

    // The bracket over the analog outputs and its captions' places.
    void grouping_data() {
        QTest::addColumn<QString>("registers");
        QTest::addColumn<Values>("settings");
        QTest::addColumn<bool>("allThree");
        QTest::addColumn<bool>("lowerTwo");
        QTest::addColumn<bool>("captions");
        QTest::addColumn<bool>("composite");
        QTest::addColumn<QPoint>("formatAt");
        QTest::addColumn<QPoint>("colorSpaceAt");
        // Composite output brackets only the lower two connectors, which carry S-Video Y and C.
        // Component output brackets all three, and its captions sit 23 pixels higher.
        QTest::newRow("composite") << "10=C0 12=01" << kComposite << false << true << true << true
                                   << QPoint(617, 163) << QPoint(617, 179);
        QTest::newRow("component") << "10=C0 12=01" << kSmpte << true << false << true << false
                                   << QPoint(617, 140) << QPoint(617, 156);
        // Without video there is no bracket and no caption. The composite flag is false, yet the
        // positions are the lower ones used for composite.
        QTest::newRow("no video") << "10=40 12=01" << kSmpte << false << false << false << false
                                  << QPoint(617, 163) << QPoint(617, 179);
    }
    void grouping() {
        QFETCH(QString, registers);
        QFETCH(Values, settings);
        const QuennaAnalogGrouping g = Decode(registers, settings).grouping;
        QTEST(g.allThree, "allThree");
        QTEST(g.lowerTwo, "lowerTwo");
        QTEST(g.captions, "captions");
        // The lower tick has no column because it must match the captions flag in each row.
        QCOMPARE(g.lowerTick, g.captions);
        QTEST(g.composite, "composite");
        QTEST(g.formatAt, "formatAt");
        QTEST(g.colorSpaceAt, "colorSpaceAt");
    }
};

// Makes a main() that runs the slots without an application object. The moc include after it is
// needed because a Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestQuennaStatus)

#include "test_quenna_status.moc"
