# The forms' fonts in pixels (run with -P on a form header uic wrote): a form's point is one pixel
# (FormPixelsOf, form_font_size.h), so each font point size the form sets becomes the same number
# of pixels, and so does each font size in points in the style sheets it sets. Done here, once,
# the forms are built with their pixel fonts rather than restyled after. IN is uic's header, OUT
# the header the users of the forms include.

cmake_minimum_required(VERSION 3.25)

# The pixel size of a font size in points: n pt is n px, rounded half away from zero, at least 1.
function(pixels_of units fraction out)
    if(fraction MATCHES "^\\.[5-9]")
        math(EXPR units "${units} + 1")
    endif()
    if(units EQUAL 0)
        set(units 1)
    endif()
    set(${out} ${units} PARENT_SCOPE)
endfunction()

# Every font size in points in the text of variable `var` given in pixels ("11pt" or "11 pt"
# becomes "11px", where "pt" ends the word).
function(pixel_sheet var)
    set(rest "${${var}}")
    set(done "")
    while(TRUE)
        string(REGEX MATCH "([0-9]+)(\\.[0-9]+)?[ \t]*pt" size "${rest}")
        if(size STREQUAL "")
            break()
        endif()
        set(units "${CMAKE_MATCH_1}")
        set(fraction "${CMAKE_MATCH_2}")
        string(FIND "${rest}" "${size}" at)
        string(LENGTH "${size}" length)
        math(EXPR after "${at} + ${length}")
        string(SUBSTRING "${rest}" 0 ${at} before)
        string(SUBSTRING "${rest}" ${after} -1 rest)
        if(rest MATCHES "^[A-Za-z0-9_]")
            string(APPEND done "${before}${size}")
        else()
            pixels_of(${units} "${fraction}" pixels)
            string(APPEND done "${before}${pixels}px")
        endif()
    endwhile()
    set(${var} "${done}${rest}" PARENT_SCOPE)
endfunction()

file(READ "${IN}" text)

# Fonts: uic sets each font's size with setPointSize and the whole number of the form.
string(REGEX REPLACE "\\.setPointSize\\(0\\)" ".setPixelSize(1)" text "${text}")
string(REGEX REPLACE "\\.setPointSize\\(([0-9]+)\\)" ".setPixelSize(\\1)" text "${text}")
if(text MATCHES "setPointSize")
    message(FATAL_ERROR "${IN}: a font point size that is not a whole number")
endif()

# Style sheets: each setStyleSheet statement, which ends where ");" ends a line (uic writes a
# sheet of several lines as a literal a line, each line's break escaped).
set(out "")
while(TRUE)
    string(FIND "${text}" "setStyleSheet(" at)
    if(at EQUAL -1)
        break()
    endif()
    math(EXPR at "${at} + 14")
    string(SUBSTRING "${text}" 0 ${at} head)
    string(SUBSTRING "${text}" ${at} -1 text)
    string(FIND "${text}" ");\n" end)
    string(SUBSTRING "${text}" 0 ${end} sheet)
    string(SUBSTRING "${text}" ${end} -1 text)
    pixel_sheet(sheet)
    string(APPEND out "${head}${sheet}")
endwhile()
string(APPEND out "${text}")

file(WRITE "${OUT}" "${out}")
