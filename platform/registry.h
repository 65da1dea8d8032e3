#pragma once

// A thin stand-in for the parts of the Windows registry the About box reads:
// open a key, query one value, close the key. Key and value names go out in
// the system's 8-bit code page and data comes back in it, as with the ANSI
// registry calls. Other systems have no registry: the default backend holds
// no keys. Tests put a backend of their own in place.

#include <QByteArray>
#include <QtGlobal>

#include <memory>

namespace reg {

// An open key or a predefined root; 0 is the null handle.
using Key = quint32;

// The predefined root the About box reads from.
constexpr Key LocalMachine = 0x80000002u;

// Value types.
constexpr quint32 TypeNone = 0;
constexpr quint32 TypeSz = 1;
constexpr quint32 TypeExpandSz = 2;
constexpr quint32 TypeBinary = 3;
constexpr quint32 TypeDword = 4;
constexpr quint32 TypeMultiSz = 7;
constexpr quint32 TypeQword = 11;

// Access rights: reading values and listing sub-keys only.
constexpr quint32 KeyRead = 0x20019u;

// Results of the calls.
constexpr long Success = 0;
constexpr long ErrorFileNotFound = 2;
constexpr long ErrorAccessDenied = 5;
constexpr long ErrorInvalidHandle = 6;
constexpr long ErrorMoreData = 234;

// The most data one query hands back.
constexpr quint32 MaxValueBytes = 1024;

class Backend
{
public:
    virtual ~Backend() = default;

    // Opens subKey below root. On success *result holds the new key.
    virtual long openKey(Key root, const QByteArray &subKey, quint32 options, quint32 access,
                         Key *result) = 0;

    // Reads the value named valueName of an open key. *size holds the
    // buffer's size on entry and the data's size in bytes on return; data
    // that does not fit gives ErrorMoreData and leaves the buffer unspecified.
    virtual long queryValue(Key key, const QByteArray &valueName, quint32 *type, char *data,
                            quint32 *size) = 0;

    virtual long closeKey(Key key) = 0;
};

// A registry with no keys at all: every open fails as not found.
class EmptyBackend : public Backend
{
public:
    long openKey(Key root, const QByteArray &subKey, quint32 options, quint32 access,
                 Key *result) override;
    long queryValue(Key key, const QByteArray &valueName, quint32 *type, char *data,
                    quint32 *size) override;
    long closeKey(Key key) override;
};

// The backend in use: the system's registry where there is one, else an
// EmptyBackend.
Backend &backend();

// Puts another backend in place (nullptr restores the default) and returns
// the one it replaces.
std::unique_ptr<Backend> setBackend(std::unique_ptr<Backend> replacement);

} // namespace reg
