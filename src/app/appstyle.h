#pragma once
// The application's style: the platform's own (or the one asked for with -style), drawing the
// same pixels, with two changes for start-up. Reading a picture through Qt's image reader loads
// every image-format plug-in the machine has, which costs the start-up more than the rest of its
// pictures together:
// - Qt's menu bar and tool bar make an overflow button at once; the button shows only when the bar
//   is too narrow for its items, which the fixed-size windows never are. Its picture is read when
//   it is first drawn or measured.
// - Fusion's group-box frame is drawn from the same picture, read by the reader's own PNG
//   support.

class QStyle;

// Sets the application's style as above. Call once, after the QApplication is made and before any
// window.
void installApplicationStyle();

// A new instance of the application's style as installApplicationStyle sets it, over a new
// instance of its base style, for a control that needs a style of its own on top of it (a proxy
// style takes its base for its own, so it cannot stand on the application's shared style); null
// when the base style cannot be made.
QStyle *newApplicationStyle();

// A new instance of the base style alone: the platform's own (or the one asked for with -style),
// without the application's changes above.
QStyle *newApplicationBaseStyle();
