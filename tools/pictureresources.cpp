// Embeds the aircraft pictures, bundled by rcc into one binary resource file
// at build time, and registers them under :/pictures before main() runs.
//
// The bundle is pulled in whole by the assembler rather than spelled out as a
// C++ array: a few megabytes of array text would cost the compiler seconds on
// every change of the catalogue, while .incbin costs nothing.

#include <QResource>

#ifndef TARVIK_PICTURES_RCC
#error "TARVIK_PICTURES_RCC must name the pictures' .rcc bundle"
#endif

asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".globl tarvik_pictures_rcc\n"
    ".hidden tarvik_pictures_rcc\n"
    ".type tarvik_pictures_rcc, @object\n"
    "tarvik_pictures_rcc:\n"
    ".incbin \"" TARVIK_PICTURES_RCC "\"\n"
    ".size tarvik_pictures_rcc, . - tarvik_pictures_rcc\n"
    ".popsection\n");

extern "C" const unsigned char tarvik_pictures_rcc[];

namespace {

struct PictureRegistration
{
    PictureRegistration() { QResource::registerResource(tarvik_pictures_rcc); }
    ~PictureRegistration() { QResource::unregisterResource(tarvik_pictures_rcc); }
};

const PictureRegistration registration;

} // namespace
