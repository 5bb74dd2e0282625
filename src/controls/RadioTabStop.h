#pragma once

#include <initializer_list>

class QRadioButton;

// Of a group of exclusive radio buttons only the chosen one takes the Tab
// key, so the keyboard enters the group on the choice (where Space keeps
// it) and the arrow keys move within it; the others still take a click.
// With none chosen, every button takes the Tab.
void KeepTabOnChosen(std::initializer_list<QRadioButton*> group);
