// JV-T-SDI status display: register bytes and settings in, label texts, colours and the lamp
// out.
#include "jv_t_sdi_settings.h"
#include "jv_t_sdi_status.h"
#include "single_sdi_status_check.h"

#include <QtTest>

namespace {

// The rows give registers as "17=0E 35=64" (decimal register, hex value).
JvTSdiStatus Decode(const QString& registers, const Values& settings) {
    // The display needs both inputs: registers give what the hardware reports, settings decide
    // which texts and colours apply.
    return DecodeWithSettings<JvTSdi>(DecodeJvTSdiStatus, registers, settings);
}

using S = JvTSdiStatus;
// Only the fields this model adds are listed. The ones the rows also name, such as
// imageSdiIn1Format, come from SingleSdiLabels.
const StatusFields<S> kLabels = SingleSdiLabels<S>({
    {"outputColorDither", &S::outputColorDither},
    {"imageHdBaseTProtocol", &S::imageHdBaseTProtocol},
    {"imageHdBaseTOutFormat", &S::imageHdBaseTOutFormat},
    {"imageHdBaseTBitDepth", &S::imageHdBaseTBitDepth},
    {"imageHdBaseT2kCrop", &S::imageHdBaseT2kCrop},
    {"imageHdBaseTOutAudioCh", &S::imageHdBaseTOutAudioCh},
});

// Nothing is added here: imageDither and ledIcon come from the shared list.
const StatusFields<S, QString> kPlainTexts = SingleSdiTexts<S>({});

} // namespace

// Qt Test runs each slot once per row of the _data slot that shares its name. A row names a
// display field, the registers and the settings; the check decodes them and compares that field's
// text and, for labels, its colour.
class TestJvTSdiStatus : public QObject {
    Q_OBJECT
private slots:
    void labels_data() {
        // The columns have to exist before the first row is added.
        AddStatusColumns();
        const Values f = kFactory;
        // The input format, its 3G level and the input lock.
        AddStatusRow("3G-B", "imageSdiIn1Format", "16=82 17=0E 18=00", f, "1920x1080i59.94  3G-B",
                     "blue");
        // The text ends in two spaces, which the 3G level follows when there is one; the
        // comparison includes them.
        AddStatusRow("not 3G", "imageSdiIn1Format", "16=46 17=0C 18=00", f, "1920x1080p24  ",
                     "blue");
        // 0x08 puts 2 in bits 2-3 of register 17, where the locked rows have 3 (0x0C), so it
        // counts as no lock.
        AddStatusRow("lock field 2", "imageSdiIn1Format", "17=08", f, "No Video", "red");
        // The text follows the input lock, but the colour follows the HDBaseT link, which is up
        // here (register 35 bit 6). Hence No Video in blue.
        AddStatusRow("lock field 2: output", "imageHdBaseTOutFormat", "17=08 35=40", f, "No Video",
                     "blue");
        AddStatusRow("lock field 2: colour Auto", "inputColorSpace", "17=08 32=04", f, "444 RGB",
                     "red");
        // A setting other than Auto is shown in black whatever the lock does; the text still comes
        // from register 32.
        AddStatusRow("lock field 2: colour set", "inputColorSpace", "17=08 32=04", With(f, 2, 1),
                     "444 RGB", "black");
        AddStatusRow("bit depth none", "inputBitDepth", "17=0C 32=30", f, "---", "blue");
        AddStatusRow("3G-B mode", "input3gbMode", "17=0C 33=30", f, "1xHD DS2", "blue");
        AddStatusRow("scan none", "inputVideoFormat", "17=0C", f, "---", "blue");
        // The HDBaseT output and link.
        AddStatusRow("output format", "imageHdBaseTOutFormat", "17=0C 34=02 35=44", f,
                     "1920x1080p59.94", "blue");
        AddStatusRow("connected", "imageConnect", "35=44", f, "Connected", "blue");
        AddStatusRow("no protocol flag", "imageHdBaseTProtocol", "35=44", f, "---", "blue");
        AddStatusRow("HDBaseT", "imageHdBaseTProtocol", "35=60", f, "HDBaseT", "blue");
        // Bit 5 alone is the protocol flag without the link bit, 6, so the text is empty instead
        // of HDBaseT.
        AddStatusRow("link down: no protocol", "imageHdBaseTProtocol", "35=20", f, "", "red");
        AddStatusRow("link down", "imageConnect", "35=00", f, "Disconnected", "red");
        AddStatusRow("audio none", "imageHdBaseTOutAudioCh", "35=44", f, "Audio None", "black");
        AddStatusRow("audio 9-16", "imageHdBaseTOutAudioCh", "35=60 37=80", With(f, 13, 1),
                     "Audio SDI1 Ch9-16", "black");
        // Bit 7 of register 37 chooses eight channels or two, and setting 13 the lower or upper
        // half. Clear and 0 give Ch1-2; set and 1 give Ch9-16.
        AddStatusRow("audio 1-2", "imageHdBaseTOutAudioCh", "35=60", f, "Audio SDI1 Ch1-2",
                     "black");
        AddStatusRow("audio 9-10", "imageHdBaseTOutAudioCh", "35=60", With(f, 13, 1),
                     "Audio SDI1 Ch9-10", "black");
        // The source setting counts from 0, so 2 is shown as SDI3.
        AddStatusRow("audio SDI3 1-8", "imageHdBaseTOutAudioCh", "35=60 37=80", With(f, 14, 2),
                     "Audio SDI3 Ch1-8", "black");
        AddStatusRow("eight channels", "outputAudioChannels", "35=60 37=80", f, "8 Channels",
                     "black");
        // The factory channel setting is not Auto and shows in black. Setting 0 is Auto, so the
        // colour follows the link.
        AddStatusRow("channels Auto", "outputAudioChannels", "35=60", With(f, 15, 0), "2 Channels",
                     "blue");
        AddStatusRow("crop on", "output2kCenterCut", "35=50", f, "On", "blue");
        AddStatusRow("crop caption", "imageHdBaseT2kCrop", "35=50", f, "Crop:On", "blue");
        AddStatusRow("crop set", "imageHdBaseT2kCrop", "35=50", With(f, 10, 1), "Crop:On", "black");
        // Register and setting use different codes for 10 Bit: 1 in bits 6-7 of register 34, but 2
        // in the setting.
        AddStatusRow("depth 10 Bit set", "outputBitDepth", "34=40", With(f, 6, 2), "10 Bit",
                     "black");
        AddStatusRow("depth caption set", "imageHdBaseTBitDepth", "34=40 35=40", With(f, 6, 2),
                     "10 Bit", "black");
        AddStatusRow("output range Full", "outputColorRange", "35=C0", f, "Full", "blue");
        // The text comes from the setting, as the dither has no register in this row.
        AddStatusRow("dither, in black", "outputColorDither", "35=40", With(f, kJvDither, 1), "On",
                     "black");
    }
    void labels() { VerifyStatusField(kLabels, Decode); }

    void plainTexts_data() {
        // Plain texts have no colour, so that column is left out.
        AddStatusColumns(false);
        const Values f = kFactory;
        AddStatusTextRow("dither", "imageDither", "", With(f, kJvDither, 1), "Dither:On");
        // The two low bits act as green (1) and red (2); both together, 3, show amber.
        AddStatusTextRow("lamp amber", "ledIcon", "46=03", f, ":/media/images/ledamberright.png");
        AddStatusTextRow("lamp off", "ledIcon", "46=00", f, ":/media/images/ledoffright.png");
        AddStatusTextRow("lamp green", "ledIcon", "46=01", f, ":/media/images/ledgreenright.png");
        AddStatusTextRow("lamp red", "ledIcon", "46=02", f, ":/media/images/ledredright.png");
    }
    void plainTexts() { VerifyStatusField(kPlainTexts, Decode); }

    // Every code of the register tables: the text each field shows, whatever its colour.
    void codeTables_data() {
        AddSingleSdiCodeTable({{"imageHdBaseTProtocol", "35=40", "---"},
                               {"imageHdBaseTProtocol", "35=60", "HDBaseT"},
                               {"imageHdBaseTProtocol", "35=20", ""}});
    }
    // The code rows carry no settings, so the factory ones are passed for the whole table.
    void codeTables() { VerifyCodeRow(kLabels, Decode, kFactory); }
};

QTEST_APPLESS_MAIN(TestJvTSdiStatus)

#include "test_jv_t_sdi_status.moc"
