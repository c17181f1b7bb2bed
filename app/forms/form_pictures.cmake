# The forms' pictures through FormPicture (form_picture.h), run with -P on a form header: uic
# loads each picture as QPixmap(file), which probes every image plugin for the format and hands
# the picture's conversion to a thread pool. IN is the header, OUT the header written.

cmake_minimum_required(VERSION 3.25)

file(READ "${IN}" text)
string(REGEX REPLACE "QPixmap\\(QString::fromUtf8\\((\"[^\"]*\")\\)\\)"
       "FormPicture(QString::fromUtf8(\\1))" text "${text}")
if(text MATCHES "QPixmap\\(")
    message(FATAL_ERROR "${IN}: a picture not loaded from a file name")
endif()
if(text MATCHES "FormPicture\\(")
    string(REGEX REPLACE "(#define UI_[A-Z0-9_]*_H\n)" "\\1\n#include \"form_picture.h\"\n"
           text "${text}")
endif()
file(WRITE "${OUT}" "${text}")
