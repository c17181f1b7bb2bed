// VOG-4K status display: register bytes and settings in, label texts, colours, lamps and the
// captions shown only under a condition out.
#include "status_check.h"
#include "vog4k_settings.h"
#include "vog4k_status.h"

#include <QtTest>

namespace {

// The rows give registers as "49=0C 67=40" (register=hex value, others 0).
Vog4kStatus Decode(const QString& registers, const Values& settings) {
    // The rig comes first so that it outlives the model built on its engine. Building both anew
    // for a row keeps settings from carrying over.
    OfflineRig rig;
    CVog4k model(*rig.engine, 0, 0);
    // Settings go in before the decode: some labels take their text from the model, and others use
    // it to choose between black and a signal colour.
    Apply(model, settings);
    return DecodeVog4kStatus(ImageOf(registers), model);
}

// A member pointer can name a whole field but not one array element, so this gives the table a
// function per link. N counts from 0: Sdi<3> is SDI 4.
template <int N>
StatusText Sdi(const Vog4kStatus& s) {
    return s.sdiInputs.enabled[N];
}

// Entries may be member pointers, function addresses or lambdas, as long as they turn a status
// into a label. The names must match those in the rows.
const StatusFields<Vog4kStatus> kLabels = {
    {"inputVideoSource", &Vog4kStatus::inputVideoSource},
    {"inputColorSpace", &Vog4kStatus::inputColorSpace},
    {"inputBitDepth", &Vog4kStatus::inputBitDepth},
    {"inputRGBRange", &Vog4kStatus::inputRGBRange},
    {"input3gbMode", &Vog4kStatus::input3gbMode},
    {"inputVideoFormat", &Vog4kStatus::inputVideoFormat},
    {"inputMapping", &Vog4kStatus::inputMapping},
    {"outputColorSpace", &Vog4kStatus::outputColorSpace},
    {"outputUHDFrameSpec", &Vog4kStatus::outputUHDFrameSpec},
    {"outputBitDepth", &Vog4kStatus::outputBitDepth},
    {"outputColorRange", &Vog4kStatus::outputColorRange},
    {"outputProtocol", &Vog4kStatus::outputProtocol},
    {"output2kCenterCut", &Vog4kStatus::output2kCenterCut},
    {"inputAudioSource", &Vog4kStatus::inputAudioSource},
    {"outputAudioChannels", &Vog4kStatus::outputAudioChannels},
    {"sdi1", &Sdi<0>},
    {"sdi2", &Sdi<1>},
    {"sdi4", &Sdi<3>},
    {"format1", [](const Vog4kStatus& s) { return s.sdiInputs.format[0]; }},
    {"format3", [](const Vog4kStatus& s) { return s.sdiInputs.format[2]; }},
    {"mapping2", [](const Vog4kStatus& s) { return s.sdiInputs.mapping[1]; }},
    {"connect", &Vog4kStatus::imageConnect},
    {"outFormat", &Vog4kStatus::imageHdmiOutFormat},
    {"audio", &Vog4kStatus::imageHdmiOutAudioCh},
};

// Turns a visibility flag into a word, so flags can be compared as text and a failed row reads
// clearly.
QString Shown(bool visible) {
    return visible ? "shown" : "hidden";
}

// These fields are plain text, flags or indices without a colour, so they are kept apart from the
// labels and compared as strings.
const StatusFields<Vog4kStatus, QString> kPictures = {
    {"lamps",
     [](const Vog4kStatus& s) {
         return QStringList(s.sdiInputs.lamp.begin(), s.sdiInputs.lamp.end()).join(' ');
     }},
    {"mappings",
     [](const Vog4kStatus& s) {
         // The flags are listed in link order: "shown hidden hidden hidden" would mean link 1
         // only.
         QStringList shown;
         for (bool v : s.sdiInputs.mappingVisible)
             shown << Shown(v);
         return shown.join(' ');
     }},
    {"range", [](const Vog4kStatus& s) { return Shown(s.imageHdmiOutColorRangeVisible); }},
    {"dither", [](const Vog4kStatus& s) { return s.outputColorDither + " " + s.imageDither; }},
    {"crop", [](const Vog4kStatus& s) { return s.imageHdmi2kCrop; }},
    {"hdr",
     [](const Vog4kStatus& s) { return QString("%1 %2").arg(s.hdrEnableIndex).arg(s.eotfIndex); }},
};

// Input 1 present (lock 3), the output connected with HDMI.
const QString kIn1 = "49=0C";
// 60 is 40 (connected) plus 20 (HDMI); 40 alone is a DVI sink.
const QString kOut = "67=60";

} // namespace

// Three tables run through two checks: labels and codeTables compare text and colour, pictures
// compares text only. Qt Test finds a slot's rows through the _data slot of the same name.
class TestVog4kStatus : public QObject {
    Q_OBJECT

private slots:
    void labels_data() {
        AddStatusColumns();
        // The base settings are const, so With gives a changed set and leaves f as it is for the
        // next row. Calls nest to change two settings.
        const Values f = kVog4kFactory;
        // Without input 1 nothing of the inputs is known: Auto labels dark red, others black;
        // inputs 2 to 4 ask for input 1 whatever they carry.
        AddStatusRow("no input 1: source", "inputVideoSource", "53=0C", f, "---", "red");
        // Setting 10 is no longer at its factory value, so the source counts as chosen by hand and
        // turns black. The text stays "---" because there is still no input 1.
        AddStatusRow("no input 1: source set", "inputVideoSource", "", With(f, 10, 1), "---",
                     "black");
        // Link 2 is locked through register 53, but register 49 is 0, so link 1 itself is reported
        // as invalid.
        AddStatusRow("no input 1: link 1", "sdi1", "53=0C", f, "Invalid Signal", "red");
        AddStatusRow("no input 1: link 2", "sdi2", "53=0C", f, "(SDI1 Required)", "red");
        AddStatusRow("no input 1: link 4", "sdi4", "5D=0C", With(f, 10, 1), "(SDI1 Required)",
                     "red");
        // Register 48 carries a rate code, but without a lock on link 1 it must not be shown.
        AddStatusRow("no input 1: format", "format1", "48=02", f, "No Video", "red");

        // The input as the converter sees it.
        AddStatusRow("source 2xSDI 4K", "inputVideoSource", kIn1 + " 65=02", f, "2xSDI 4K", "blue");
        AddStatusRow("source SDI 4", "inputVideoSource", kIn1 + " 65=07", f, "SDI 4", "blue");
        AddStatusRow("444 RGB", "inputColorSpace", kIn1 + " 64=04", f, "444 RGB", "blue");
        // 0C puts code 3 in bits 2 and 3 of register 64. That code has no colour name, so the
        // label shows "---" and stays blue.
        AddStatusRow("colour unknown", "inputColorSpace", kIn1 + " 64=0C", f, "---", "blue");
        AddStatusRow("12 Bit", "inputBitDepth", kIn1 + " 64=20", f, "12 Bit", "blue");
        // The text comes from depth code 1 in the register, while setting 1 only changes the
        // colour from blue to black.
        AddStatusRow("depth set", "inputBitDepth", kIn1 + " 64=10", With(f, 1, 2), "10 Bit",
                     "black");
        AddStatusRow("PsF", "inputVideoFormat", kIn1 + " 64=03", f, "PsF", "blue");
        AddStatusRow("scan unknown", "inputVideoFormat", kIn1, f, "---", "blue");
        // No registers are given, not even a lock on input 1: this text comes from setting 3
        // alone.
        AddStatusRow("range: the setting", "inputRGBRange", "", With(f, 3, 1), "Full", "black");
        // Bit 80 of register 48 marks level B on link 1, and 65=20 is mode 2. The next row drops
        // the flag, and the mode is then ignored.
        AddStatusRow("3G-B link 1", "input3gbMode", kIn1 + " 48=80 65=20", f, "B-DS Link 1",
                     "blue");
        AddStatusRow("3G-B without level B", "input3gbMode", kIn1 + " 65=20", f, "---", "blue");
        AddStatusRow("mapping 2SI, 4K source", "inputMapping", kIn1 + " 64=40 65=01", f, "2SI",
                     "blue");
        AddStatusRow("mapping quadrant", "inputMapping", kIn1 + " 65=02", f, "Quadrant", "blue");
        // Bit 40 of register 64 still says 2SI, but source code 4 is a single link, for which no
        // mapping is reported.
        AddStatusRow("mapping, single input", "inputMapping", kIn1 + " 64=40 65=04", f, "---",
                     "blue");

        // The output: blue with a connected sink, dark red without.
        AddStatusRow("420 YCbCr", "outputColorSpace", kOut + " 66=30", f, "420 YCbCr", "blue");
        // This label follows the output colour code in register 66: code 3 gives "4:2:0" and code
        // 2 "Frame Drop". It is black with no sink connected, unlike the labels around it.
        AddStatusRow("4:2:0 frame sampling", "outputUHDFrameSpec", "66=30", f, "4:2:0", "black");
        AddStatusRow("frame drop", "outputUHDFrameSpec", "66=20", f, "Frame Drop", "black");
        AddStatusRow("output 10 Bit", "outputBitDepth", kOut + " 66=40", f, "10 Bit", "blue");
        // 80 is the full range bit without the connected bit 40. The text is still decoded; only
        // the colour tells that there is no sink.
        AddStatusRow("full, no sink", "outputColorRange", "67=80", f, "Full", "red");
        AddStatusRow("DVI", "outputProtocol", "67=40", f, "DVI", "blue");
        // The same registers with factory settings give a blue "HDMI"; setting 9 makes it a
        // choice, shown in black.
        AddStatusRow("HDMI set", "outputProtocol", kOut, With(f, 9, 1), "HDMI", "black");
        // Register 67 is given twice. 70 contains the bits of kOut's 60 and adds 10, the crop bit.
        AddStatusRow("crop on", "output2kCenterCut", kOut + " 67=70", f, "On", "blue");
        AddStatusRow("8 channels", "outputAudioChannels", kOut + " 69=80", f, "8 Channels", "blue");
        AddStatusRow("2 channels", "outputAudioChannels", kOut, f, "2 Channels", "blue");
        // Setting 16 picks the SDI input counted from 0, so 3 is SDI4, and setting 15 picks the
        // channel group, 0 being channels 1 to 8.
        AddStatusRow("audio source: the setting", "inputAudioSource", "",
                     With(With(f, 16, 3), 15, 0), "SDI4 Ch1-8", "black");
        AddStatusRow("connected", "connect", kOut, f, "Connected", "blue");
        AddStatusRow("disconnected", "connect", "", f, "Disconnected", "red");
        // In 67=44 the high digit is the connected bit and the low digit the format code 4; 66=05
        // is rate code 5, 25 Hz.
        AddStatusRow("output format", "outFormat", kIn1 + " 67=44 66=05", f, "1920x1080p25",
                     "blue");
        // The same output registers without a lock on input 1: the caption must not show a format
        // although the output reports one.
        AddStatusRow("no input, output format", "outFormat", "67=44 66=05", f, "No Video", "blue");
        AddStatusRow("audio SDI3 Ch9-16", "audio", kOut + " 69=80", With(With(f, 16, 2), 15, 1),
                     "Audio SDI3 Ch9-16", "black");
        // Bit 80 of register 69 is missing, so the output has 2 channels. The upper group then
        // shrinks from 9-16 to 9-10.
        AddStatusRow("audio SDI3 Ch9-10", "audio", kOut, With(With(f, 16, 2), 15, 1),
                     "Audio SDI3 Ch9-10", "black");
        AddStatusRow("audio SDI1 Ch1-8", "audio", kOut + " 69=80", f, "Audio SDI1 Ch1-8", "black");
        // The HDMI bit 20 is missing, so the caption reports no audio even though register 69 asks
        // for 8 channels.
        AddStatusRow("audio DVI", "audio", "67=40 69=80", f, "Audio None (DVI)", "black");

        // The links over the picture, with input 1 present.
        AddStatusRow("SDI 1 alone", "sdi1", kIn1 + " 65=04 48=02", f, "Select SDI1 ", "blue");
        // Source code 4 uses SDI 1 alone, so link 2 reads "Disabled" instead of being reported as
        // missing.
        AddStatusRow("SDI 1 alone: link 2", "sdi2", kIn1 + " 65=04", f, "Disabled", "blue");
        // Source code 1 needs all four links and register 53 is 0, so link 2 is selected but has
        // no valid format.
        AddStatusRow("4x4K, link 2 absent", "sdi2", kIn1 + " 65=01 48=02", With(f, 10, 1),
                     "Select-4x4K (Invalid Fmt)", "black");
        // Link 3 has its format in register 56 and its lock in 57. The low digit 5 is 25 Hz, and
        // the two blanks at the end belong to the text.
        AddStatusRow("format 3", "format3", kIn1 + " 57=0C 56=05", f, "1920x1080i25  ", "blue");
        // Each format caption follows its own link's lock.
        AddStatusRow("format 3 without signal", "format3", kIn1 + " 56=05", f, "No Video", "red");
        AddStatusRow("mapping 2 quad", "mapping2", kIn1 + " 53=0C 65=01", f, "Quad", "blue");
        // 1C is the lock value 0C plus 10, the bit that marks the link's mapping as 2SI. Without
        // it the previous row reads "Quad".
        AddStatusRow("mapping 2 2SI", "mapping2", kIn1 + " 53=1C 65=01", f, "2SI", "blue");
    }
    void labels() { VerifyStatusField(kLabels, Decode); }

    // The rows of the register code tables the labels above leave out, one per code.
    void codeTables_data() {
        // Same columns as labels_data, because codeTables() runs the same check on these rows.
        AddStatusColumns();
        const Values f = kVog4kFactory;
        AddStatusRow("source 0", "inputVideoSource", kIn1 + " 65=00", f, "---", "blue");
        AddStatusRow("source 1", "inputVideoSource", kIn1 + " 65=01", f, "4xSDI 4K", "blue");
        AddStatusRow("source 3", "inputVideoSource", kIn1 + " 65=03", f, "2xSDI Dual Link", "blue");
        AddStatusRow("source 4", "inputVideoSource", kIn1 + " 65=04", f, "SDI 1", "blue");
        AddStatusRow("source 5", "inputVideoSource", kIn1 + " 65=05", f, "SDI 2", "blue");
        AddStatusRow("source 6", "inputVideoSource", kIn1 + " 65=06", f, "SDI 3", "blue");
        // Register 64 holds the colour code in bits 2 and 3 and the depth in bits 4 and 5: 08 is
        // colour 2, 30 is depth 3.
        AddStatusRow("input colour 0", "inputColorSpace", kIn1 + " 64=00", f, "422 YCbCr", "blue");
        AddStatusRow("input colour 2", "inputColorSpace", kIn1 + " 64=08", f, "444 YCbCr", "blue");
        AddStatusRow("input depth 0", "inputBitDepth", kIn1 + " 64=00", f, "8 Bit", "blue");
        AddStatusRow("input depth 1", "inputBitDepth", kIn1 + " 64=10", f, "10 Bit", "blue");
        AddStatusRow("input depth 3", "inputBitDepth", kIn1 + " 64=30", f, "---", "blue");
        AddStatusRow("link mode 0", "input3gbMode", kIn1 + " 48=80 65=00", f, "Level B-DL", "blue");
        AddStatusRow("link mode 1", "input3gbMode", kIn1 + " 48=80 65=10", f, "Level B-DS", "blue");
        AddStatusRow("link mode 3", "input3gbMode", kIn1 + " 48=80 65=30", f, "B-DS Link 2",
                     "blue");
        AddStatusRow("scan 1", "inputVideoFormat", kIn1 + " 64=01", f, "Progressive", "blue");
        AddStatusRow("scan 2", "inputVideoFormat", kIn1 + " 64=02", f, "Interlaced", "blue");
        AddStatusRow("output colour 0", "outputColorSpace", kOut + " 66=00", f, "422 YCbCr",
                     "blue");
        AddStatusRow("output colour 1", "outputColorSpace", kOut + " 66=10", f, "444 RGB", "blue");
        AddStatusRow("output colour 2", "outputColorSpace", kOut + " 66=20", f, "444 YCbCr",
                     "blue");
        // The output depth is in bits 6 and 7 of register 66, above the colour code: 40, 80 and C0
        // are codes 1, 2 and 3.
        AddStatusRow("output depth 0", "outputBitDepth", kOut + " 66=00", f, "8 Bit", "blue");
        AddStatusRow("output depth 2", "outputBitDepth", kOut + " 66=80", f, "12 Bit", "blue");
        AddStatusRow("output depth 3", "outputBitDepth", kOut + " 66=C0", f, "---", "blue");
        AddStatusRow("SMPTE", "outputColorRange", kOut, f, "SMPTE", "blue");
        AddStatusRow("HDMI", "outputProtocol", kOut, f, "HDMI", "blue");
        AddStatusRow("crop off", "output2kCenterCut", kOut, f, "Off", "blue");
        // The audio source items by SDI input (setting 16) and channel group (setting 15).
        AddStatusRow("audio source 0", "inputAudioSource", "", With(With(f, 16, 0), 15, 0),
                     "SDI1 Ch 1-8", "black");
        AddStatusRow("audio source 1", "inputAudioSource", "", With(With(f, 16, 0), 15, 1),
                     "SDI1 Ch 9-16", "black");
        AddStatusRow("audio source 2", "inputAudioSource", "", With(With(f, 16, 1), 15, 0),
                     "SDI2 Ch1-8", "black");
        AddStatusRow("audio source 3", "inputAudioSource", "", With(With(f, 16, 1), 15, 1),
                     "SDI2 Ch9-16", "black");
        AddStatusRow("audio source 4", "inputAudioSource", "", With(With(f, 16, 2), 15, 0),
                     "SDI3 Ch1-8", "black");
        AddStatusRow("audio source 5", "inputAudioSource", "", With(With(f, 16, 2), 15, 1),
                     "SDI3 Ch9-16", "black");
        AddStatusRow("audio source 7", "inputAudioSource", "", With(With(f, 16, 3), 15, 1),
                     "SDI4 Ch9-16", "black");
        AddStatusRow("range item SMPTE", "inputRGBRange", "", With(f, 3, 0), "SMPTE", "black");
    }
    // The row in progress comes from codeTables_data, so the body of labels() can be used as it
    // is.
    void codeTables() { labels(); }

    void pictures_data() {
        // The picture fields have no colour, so the colour column is left out and the rows end
        // with the text.
        AddStatusColumns(false);
        const Values f = kVog4kFactory;
        // E4 is 11 10 01 00 in binary, read two bits per link from the low end: 0 off, 1 green, 2
        // red, 3 amber for links 1 to 4.
        AddStatusTextRow("lamps off, green, red, amber, right-facing", "lamps", "78=E4", f,
                         ":/media/images/ledoffright.png :/media/images/ledgreenright.png "
                         ":/media/images/ledredright.png :/media/images/ledamberright.png");
        // Links 1 and 2 are locked and source code 1 is a 4K source, so their mappings show. Links
        // 3 and 4 have no lock and stay hidden.
        AddStatusTextRow("mappings of a 4K source", "mappings", kIn1 + " 53=0C 65=01", f,
                         "shown shown hidden hidden");
        // Links 1 and 2 are locked as in the row above; source code 3, the dual link, is what
        // hides their mappings.
        AddStatusTextRow("mappings of a dual-link source", "mappings",
                         kIn1 + " 53=0C 57=0C 5B=0C 65=03", f, "hidden hidden hidden hidden");
        // The mapping of link 2 shows even without input 1, unlike the link labels, which then ask
        // for SDI1.
        AddStatusTextRow("mappings without input 1", "mappings", "53=0C 65=02", f,
                         "hidden shown hidden hidden");
        // The range caption depends on the output colour code: RGB (code 1) shows it, 4:4:4 YCbCr
        // (code 2) hides it.
        AddStatusTextRow("range of RGB", "range", "66=10", f, "shown");
        AddStatusTextRow("range of YCbCr", "range", "66=20", f, "hidden");
        // One setting feeds two texts, the label "On" and the caption "Dither:On", checked
        // together so they cannot drift apart.
        AddStatusTextRow("dither: the setting", "dither", "", With(f, 12, 1), "On Dither:On");
        // 10 is the crop bit alone; the caption does not need a connected sink.
        AddStatusTextRow("crop: the module", "crop", "67=10", f, "Crop:On");
        // Settings 22 and 24 pass straight into the two box indices, in that order.
        AddStatusTextRow("HDR boxes: the model", "hdr", "", With(With(f, 22, 1), 24, 2), "1 2");
    }
    void pictures() { VerifyStatusField(kPictures, Decode); }
};

// Runs the slots without creating an application object, so the decoder and the model must work
// without one.
QTEST_APPLESS_MAIN(TestVog4kStatus)

#include "test_vog4k_status.moc"
