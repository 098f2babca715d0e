// What a screen reader gets of the long-line text box: the text interface of
// a plain text box, over the box's document. The document parts the lines
// of a paragraph by line separators (U+2028) where a plain box would hold a
// paragraph a line; the screen reader gets '\n' at every line end, as it
// would from the plain box.
#pragma once

namespace zorkun::box {

// Installs the interface for every LongLineTextBox, once for the run at
// start-up; later calls do nothing.
void installLongLineBoxAccessibility();

} // namespace zorkun::box
