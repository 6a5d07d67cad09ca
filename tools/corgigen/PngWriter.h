#pragma once
// Writes a PNG whose rows are stored with the cheap "sub" filter: the sheet is decoded at every
// launch, and the adaptive filters a general writer picks (Paeth most of all) make decoding
// about twice as slow for a file barely smaller.
#include <QImage>
#include <QString>

bool writeFastDecodingPng(const QImage& image, const QString& path);
