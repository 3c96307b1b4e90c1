#pragma once

namespace bb {

class Geometry;
class Program;

// The programs that a painter draws with, and the one that copies pictures onto sheets.
struct PainterPrograms {
    const Program& Picture;
    const Program& Folded;
    const Program& FoldedSolid;
    const Program& Greyscale;
    const Program& Copy;
};

// A software rasteriser builds machine code for every combination of program, blending, target and form of texture
// the first time it draws with it. Where its cache on disk holds that code it takes under a millisecond, but a
// program's first combination takes 6 to 10 ms, and in every run one more of each program that samples its picture
// is built afresh, whichever it is, in 30 to 40 ms: the frame that first shows a popup or a level would stall for
// it. This draws a pixel with every combination that painting uses, as drawing begins, so that all of them are
// built then. It leaves no framebuffer, texture or blending of its own behind.
void PrepareDrawingStates(const PainterPrograms& programs, const Geometry& geometry);

} // namespace bb
