// Number entry fields: line edits that take plain decimal numbers (digits, at most one point).
#pragma once

class QLineEdit;

// Makes a line edit a number entry: only digits and one decimal point can be typed.
void InitNumberEntry(QLineEdit* edit);
// The value of the decimal number in the field plus 1e-9. Text that is no plain decimal
// number (digits with at most one point) is rejected: the field gets its last good text
// back and that is read instead.
double textToDouble(QLineEdit* edit);
