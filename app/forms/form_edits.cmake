# Edits of a form's text, for the forms the build writes from another form (run with -P): each
# works on the variable ui of the including script and stops the build when the form is not as
# expected.

# The text from the first occurrence of `from` at or after the widget named `widget` replaced by
# `to`.
function(replace_in_widget widget from to)
    string(FIND "${ui}" "name=\"${widget}\"" start)
    if(start EQUAL -1)
        message(FATAL_ERROR "no widget ${widget} in ${IN}")
    endif()
    string(SUBSTRING "${ui}" 0 ${start} head)
    string(SUBSTRING "${ui}" ${start} -1 rest)
    string(FIND "${rest}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no ${from} in ${widget}")
    endif()
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(LENGTH "${from}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 tail)
    set(ui "${head}${before}${to}${tail}" PARENT_SCOPE)
endfunction()

# Cuts the widget named `widget` (its element, from its line to its closing tag, which stands
# at the same indentation) out of the form into the variable `out`.
function(take_widget widget out)
    string(FIND "${ui}" " name=\"${widget}\">\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no widget ${widget} in ${IN}")
    endif()
    string(SUBSTRING "${ui}" 0 ${at} head)
    string(FIND "${head}" "\n" start REVERSE)
    math(EXPR start "${start} + 1")
    string(SUBSTRING "${ui}" ${start} -1 rest)
    string(REGEX MATCH "^ *" indent "${rest}")
    set(close "\n${indent}</widget>\n")
    string(FIND "${rest}" "${close}" end)
    if(end EQUAL -1)
        message(FATAL_ERROR "widget ${widget} of ${IN} does not end")
    endif()
    string(LENGTH "${close}" closeLength)
    math(EXPR end "${end} + ${closeLength}")
    string(SUBSTRING "${rest}" 0 ${end} block)
    string(SUBSTRING "${rest}" ${end} -1 tail)
    string(SUBSTRING "${ui}" 0 ${start} head)
    set(ui "${head}${tail}" PARENT_SCOPE)
    set(${out} "${block}" PARENT_SCOPE)
endfunction()

# The geometry of the widget element in the variable named `element_var` set to x, y, width,
# height.
function(set_geometry element_var x y width height)
    set(text "${${element_var}}")
    foreach(pair "x;${x}" "y;${y}" "width;${width}" "height;${height}")
        list(GET pair 0 tag)
        list(GET pair 1 value)
        string(REGEX REPLACE "<${tag}>-?[0-9]+</${tag}>" "<${tag}>${value}</${tag}>" text
                             "${text}")
    endforeach()
    set(${element_var} "${text}" PARENT_SCOPE)
endfunction()

# `text` inserted into the form BEFORE or AFTER the first occurrence of `anchor`.
function(insert_text position anchor text)
    string(FIND "${ui}" "${anchor}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no ${anchor} in ${IN}")
    endif()
    if(position STREQUAL "AFTER")
        string(LENGTH "${anchor}" length)
        math(EXPR at "${at} + ${length}")
    endif()
    string(SUBSTRING "${ui}" 0 ${at} head)
    string(SUBSTRING "${ui}" ${at} -1 tail)
    set(ui "${head}${text}${tail}" PARENT_SCOPE)
endfunction()
