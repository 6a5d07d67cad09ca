#pragma once
// Reading the small text files of /sys and /proc.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace kibblet::platform {

// The whole file, or none when it cannot be opened or read (the kernel answers some reads with
// an error, such as a pressure file while pressure accounting is off).
std::optional<QByteArray> readKernelFile(const QString& path);
// The file's text without surrounding white space.
std::optional<QByteArray> readKernelLine(const QString& path);
// The file as one decimal integer, or none when it holds anything else.
std::optional<int64_t> readKernelInteger(const QString& path);

}  // namespace kibblet::platform
