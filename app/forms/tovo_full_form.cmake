# Writes the TOVOFull form from the TOVO form: the TOVOFull page is the TOVO page with the
# differences below, so the two can never drift apart. Run as
# cmake -DIN=CTOVOUi.ui -DOUT=CTOVOFullUi.ui -P.
file(READ "${IN}" ui)

include(${CMAKE_CURRENT_LIST_DIR}/form_edits.cmake)

# Its own description, class, top widget name and translation context.
string(FIND "${ui}" "<!--" commentStart)
string(FIND "${ui}" "-->\n" commentEnd)
if(commentStart EQUAL -1 OR commentEnd EQUAL -1)
    message(FATAL_ERROR "no description in ${IN}")
endif()
string(SUBSTRING "${ui}" 0 ${commentStart} head)
math(EXPR commentEnd "${commentEnd} + 4")
string(SUBSTRING "${ui}" ${commentEnd} -1 tail)
set(ui "${head}<!-- TOVOFull panel form, written by the build from the TOVO form
     (tovo_full_form.cmake): the colour-space and bit-depth rows of the Input tab in its first
     column, each of those rows created enabled, frame-rate conversion 0 named \"Auto\",
     one-line sampling captions beside the picture and the badge over it. -->\n${tail}")
string(REPLACE "CTOVOUi" "CTOVOFullUi" ui "${ui}")
# Names with the model's name carry TOVOFull.
string(REPLACE " name=\"mTOVO" " name=\"mTOVOFull" ui "${ui}")

set(enabled "     <property name=\"enabled\">\n      <bool>true</bool>\n     </property>")
set(geometry "\n     <property name=\"geometry\">")
# The Input tab: colour space and bit depth under input mapping, the scan row under them; the
# widgets in this creation order (bit depth before colour space).
set(inputOrder
    "mInputVideoSourceComboBox"
    "mInputVideoSourceLabel"
    "mInputVideoSourceStatusLabel"
    "mInput2SILabel"
    "mInput2SIStatusLabel"
    "mInput2SIComboBox"
    "mInputColorSpaceLabel,0,70,95,26"
    "mInputColorSpaceStatusLabel,264,70,131,26"
    "mInputBitDepthStatusLabel,264,100,131,26"
    "mInputBitDepthComboBox,103,103,155,20"
    "mInputBitDepthLabel,0,100,95,26"
    "mInputColorSpaceComboBox,103,73,155,20"
    "mInputScanLabel,0,130,96,26"
    "mInputScanComboBox,104,133,155,20"
    "mInputScanStatusLabel,265,130,131,26")
set(inputTab "")
foreach(row IN LISTS inputOrder)
    string(REPLACE "," ";" row "${row}")
    list(LENGTH row fields)
    list(GET row 0 widget)
    take_widget(${widget} block)
    if(fields EQUAL 5)
        list(GET row 1 x)
        list(GET row 2 y)
        list(GET row 3 width)
        list(GET row 4 height)
        set_geometry(block ${x} ${y} ${width} ${height})
        string(REPLACE "${geometry}" "\n${enabled}${geometry}" block "${block}")
    endif()
    string(APPEND inputTab "${block}")
endforeach()
set(inputTitle "    <attribute name=\"title\">\n     <string>Input</string>\n    </attribute>\n")
insert_text(AFTER "name=\"mTOVOFullInputTab\">\n${inputTitle}" "${inputTab}")

# The Output tab's colour-space and bit-depth rows are created enabled too.
foreach(widget mOutputColorSpaceLabel mOutputColorSpaceStatusLabel mOutputColorSpaceComboBox
               mOutputBitDepthComboBox mOutputBitDepthStatusLabel mOutputBitDepthLabel)
    replace_in_widget(${widget} "${geometry}" "\n${enabled}${geometry}")
endforeach()
# Frame-rate conversion 0 is the converter's automatic choice.
replace_in_widget(mOutputFRCComboBox "<string>Off</string>" "<string>Auto</string>")

# The sampling captions beside the picture are one line high (the input one from the form's
# edge); level, mapping and its interpretation move up under them.
replace_in_widget(mInSampStructImgStatusLabel "<x>5</x>" "<x>0</x>")
replace_in_widget(mInSampStructImgStatusLabel "<height>30</height>" "<height>15</height>")
replace_in_widget(mOutSampStructImgStatusLabel "<height>30</height>" "<height>15</height>")
replace_in_widget(mInLevelImgStatusLabel "<y>130</y>" "<y>115</y>")
replace_in_widget(mInMappingImgStatusLabel "<y>145</y>" "<y>130</y>")
replace_in_widget(mInMappingInterpImgStatusLabel "<y>160</y>" "<y>145</y>")
replace_in_widget(mOutLevelImgStatusLabel "<y>130</y>" "<y>115</y>")
replace_in_widget(mOutMappingImgStatusLabel "<y>145</y>" "<y>130</y>")

# The badge over the picture: the model's name and "Full", 18 point, pink; made and stacked
# last.
set(badge "  <widget class=\"QLabel\" name=\"label\">
   <property name=\"geometry\">
    <rect>
     <x>250</x>
     <y>190</y>
     <width>201</width>
     <height>41</height>
    </rect>
   </property>
   <property name=\"text\">
    <string>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#ff2e93;&quot;&gt;TOVO &amp;quot;Full&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</string>
   </property>
   <property name=\"alignment\">
    <set>Qt::AlignCenter</set>
   </property>
  </widget>
")
insert_text(BEFORE "  <zorder>mGroupBox</zorder>\n" "${badge}")
insert_text(AFTER "  <zorder>mInMappingInterpImgStatusLabel</zorder>\n"
            "  <zorder>label</zorder>\n")

file(WRITE "${OUT}.tmp" "${ui}")
file(RENAME "${OUT}.tmp" "${OUT}")
