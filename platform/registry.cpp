/*
 * Holds the process's one registry backend, an EmptyBackend until tests swap it; the empty one
 * fails opens as not found and queries or closes as invalid handles.
 */
#include "platform/registry.h"

namespace reg {

long EmptyBackend::openKey(Key, const QByteArray &, quint32, quint32, Key *result)
{
    // Writes the null handle so a caller never reads an unset key.
    if (result)
        *result = 0;
    return ErrorFileNotFound;
}

long EmptyBackend::queryValue(Key, const QByteArray &, quint32 *, char *, quint32 *)
{
    // No key was ever opened, so every handle is unknown.
    return ErrorInvalidHandle;
}

long EmptyBackend::closeKey(Key)
{
    return ErrorInvalidHandle;
}

namespace {

std::unique_ptr<Backend> makeDefault()
{
    return std::make_unique<EmptyBackend>();
}

std::unique_ptr<Backend> &current()
{
    static std::unique_ptr<Backend> backend = makeDefault();
    return backend;
}

} // namespace

Backend &backend()
{
    return *current();
}

std::unique_ptr<Backend> setBackend(std::unique_ptr<Backend> replacement)
{
    std::unique_ptr<Backend> previous = std::move(current());
    // A null replacement installs a fresh EmptyBackend, so backend() always has one to
    // dereference.
    current() = replacement ? std::move(replacement) : makeDefault();
    return previous;
}

} // namespace reg
