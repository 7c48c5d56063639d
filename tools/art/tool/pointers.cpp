// The mouse pointers: drawn in the next step.
namespace art { class Art; void makePointers(Art&) {} }
