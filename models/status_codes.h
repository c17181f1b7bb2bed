// Status codes to what the panels show: lamp pictures, audio source selections and the SDI
// input status texts of the quad-input converters.
#pragma once

#include <QString>
#include <QStringList>

// Rows of lamp pictures. LampPicture names the picture a lamp setter shows for a code: flag is
// the right-facing flag of the 3G embedder and VOG-4K family rows, the enable flag of the 12G
// row.
enum class LampRow { Embedder3G, Vog4kFamily, Embedder12G };
QString LampPicture(LampRow row, int code, bool flag);
// The pictures of the KV-3G-QX pair, first lamp then second.
QStringList KvLampPictures(int code);

// Input audio source index = 2 x SDI input + channel group.
int GetAudioChannelSrcVog4kDerivatives(int index);
int GetAudioSDISrcVog4kDerivatives(int index);
int GetInputAudioSDISrcVog4kDerivatives(int sdiInput, int channelGroup);

// The picture's audio caption of an HDMI output: "Audio SDI1 Ch1-8", the SDI input (counted
// from 0) and the channels of the chosen group (0: 1-8, else 9-16) that the output carries,
// eight or two; "Audio None (DVI)" on a DVI output.
QString HdmiAudioCaption(bool hdmi, bool eightChannels, int sdiSource, int channelSource);

// SDI input status of the quad-input converters: the suffix of an input's status text, and
// the whole text of input's status label for the input selection (1 4x4K, 2 2x4K, 3 HD dual
// link, 4 to 7 SDI1 to SDI4 alone). An input matches when locked to the reference format; its
// format is valid when it is a 1080 one.
QString GetSdiInStatusVog4kDerivatives(bool formatValid, bool matched, bool showLink, int linkType);
QString SdiInputStatusTextVog4kDerivatives(int input, int selection, bool locked, bool is3GB,
                                           int linkType, const QString& referenceFormat,
                                           const QString& inputFormat);
