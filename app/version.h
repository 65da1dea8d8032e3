#pragma once

// The program's version, in one place. The build's project version and the
// executable's version information carry the same numbers as 4.0.0.8.
namespace TarvikVersion {
constexpr int Major = 4;
constexpr int Minor = 0;
constexpr int Revision = 8;
} // namespace TarvikVersion
