// The window's pictures: drawn in the next step.
namespace art { class Art; void makeDesign(Art&) {} }
