# Writes the DOVRIN form from the QUM form: the DOVRIN page is the QUM page with the differences
# below, so the two can never drift apart. Run as cmake -DIN=QumUi.ui -DOUT=DovrinUi.ui -P.
file(READ "${IN}" ui)

include(${CMAKE_CURRENT_LIST_DIR}/form_edits.cmake)

# The form's class, top widget name and translation context.
string(REPLACE "QumUi" "DovrinUi" ui "${ui}")
# The tab pages carry the model's name; every other widget keeps the QUM name.
foreach(page Video Hdmi Audio Update Info Debug)
    string(REPLACE "\"mQum${page}Tab\"" "\"mDovrin${page}Tab\"" ui "${ui}")
endforeach()
# The mute delay caption has no colon and is made before the spin box.
replace_in_widget(mOutputAudioDelayLabel "Mute Delay (Seconds):" "Mute Delay (Seconds)")
set(spinStart "    <widget class=\"QSpinBox\" name=\"mOutputAudioDelaySpinBox\">")
set(labelStart "    <widget class=\"QLabel\" name=\"mOutputAudioDelayLabel\">")
set(widgetEnd "    </widget>\n")
string(FIND "${ui}" "${spinStart}" spin)
string(FIND "${ui}" "${labelStart}" label)
string(SUBSTRING "${ui}" ${label} -1 fromLabel)
string(FIND "${fromLabel}" "${widgetEnd}" labelLength)
string(LENGTH "${widgetEnd}" endLength)
math(EXPR labelLength "${labelLength} + ${endLength}")
math(EXPR spinLength "${label} - ${spin}")
math(EXPR labelEnd "${label} + ${labelLength}")
if(spin EQUAL -1 OR label EQUAL -1 OR spinLength LESS 1)
    message(FATAL_ERROR "the mute delay widgets of ${IN} are not as expected")
endif()
string(SUBSTRING "${ui}" 0 ${spin} head)
string(SUBSTRING "${ui}" ${spin} ${spinLength} spinBlock)
string(SUBSTRING "${ui}" ${label} ${labelLength} labelBlock)
string(SUBSTRING "${ui}" ${labelEnd} -1 tail)
set(ui "${head}${labelBlock}${spinBlock}${tail}")
# The audio channel texts over the picture are 15 pixels high.
replace_in_widget(mImageAudioRightStatusLabel "<height>11</height>" "<height>15</height>")
replace_in_widget(mImageAudioLeftStatusLabel "<height>11</height>" "<height>15</height>")
# Its own picture.
replace_in_widget(mImageMainLabel ":/media/images/QUM.png" ":/media/images/Dovrin.png")

file(WRITE "${OUT}.tmp" "${ui}")
file(RENAME "${OUT}.tmp" "${OUT}")
