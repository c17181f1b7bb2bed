# Splits the main window form for the build: the form without its register peek and poke area
# (the two register group boxes, shown only in the developer view), and the area alone, a form
# whose widgets the window builds into the main form only in developer mode. The main form
# stays one Designer form; its tab stops and z-order go with the widgets they name. Run as
# cmake -DIN=MainWindowUi.ui -DOUT_MAIN=MainWindowUi.ui -DOUT_AREA=RegisterAreaUi.ui -P.
cmake_minimum_required(VERSION 3.25)

file(READ "${IN}" ui)

include(${CMAKE_CURRENT_LIST_DIR}/form_edits.cmake)

set(area "")
foreach(box mRegisterGroupBox mRegisterGroupBox_Enhanced)
    take_widget(${box} block)
    string(APPEND area "${block}")
    string(FIND "${ui}" "  <zorder>${box}</zorder>\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no z-order of ${box} in ${IN}")
    endif()
    string(REPLACE "  <zorder>${box}</zorder>\n" "" ui "${ui}")
endforeach()
string(REGEX MATCHALL " name=\"[A-Za-z0-9_]+\">" tags "${area}")
set(areaNames "")
foreach(tag ${tags})
    string(REGEX REPLACE " name=\"([A-Za-z0-9_]+)\">" "\\1" name "${tag}")
    list(APPEND areaNames ${name})
endforeach()

# The tab stops of the area's widgets move with them, in their order.
string(FIND "${ui}" " <tabstops>\n" start)
string(FIND "${ui}" " </tabstops>\n" end)
if(start EQUAL -1 OR end EQUAL -1)
    message(FATAL_ERROR "no tab stops in ${IN}")
endif()
math(EXPR length "${end} - ${start}")
string(SUBSTRING "${ui}" ${start} ${length} stops)
string(REGEX MATCHALL "<tabstop>[A-Za-z0-9_]+</tabstop>" stopTags "${stops}")
set(mainStops " <tabstops>\n")
set(areaStops " <tabstops>\n")
foreach(tag ${stopTags})
    string(REGEX REPLACE "<tabstop>(.*)</tabstop>" "\\1" name "${tag}")
    if(name IN_LIST areaNames)
        string(APPEND areaStops "  ${tag}\n")
    else()
        string(APPEND mainStops "  ${tag}\n")
    endif()
endforeach()
string(REPLACE "${stops}" "${mainStops}" ui "${ui}")

# The area's form: its widgets straight under a bare top widget of the main form's name, which
# sets nothing on the main form it is built into.
set(areaUi "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<ui version=\"4.0\">
 <class>RegisterAreaUi</class>
 <widget class=\"QWidget\" name=\"MainWindowUi\">
${area} </widget>
${areaStops} </tabstops>
 <resources/>
 <connections/>
</ui>
")

foreach(pair "OUT_MAIN;ui" "OUT_AREA;areaUi")
    list(GET pair 0 out)
    list(GET pair 1 text)
    file(WRITE "${${out}}.tmp" "${${text}}")
    file(RENAME "${${out}}.tmp" "${${out}}")
endforeach()
