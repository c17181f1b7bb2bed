// The keyboard's Tab order through a form's tab widget: its tab bar, then each tab's controls.
#pragma once

#include <vector>

class QTabWidget;
class QWidget;

/// Links Tab from `previous` to the tab bar of `tabs`, then through the controls of each tab
/// in turn, then on to the widget that followed `previous`. A tab's controls stand in reading
/// order: rows from top to bottom, each row left to right, a group box's controls together
/// where the box stands; those that `formOrder` (the form's own Tab order) names take the
/// places reading order gives them, in its order. A text view passes Tab on rather than taking
/// it as text, so that it does not hold the keyboard. Tab passes over the hidden tabs and the
/// disabled controls as it goes.
void ChainTabWidget(QWidget* previous, QTabWidget* tabs, const std::vector<QWidget*>& formOrder);
