#pragma once

#include <QByteArray>

// The two ciphers of project files, on whole buffers. Each reads its whole
// input and replaces the output; the key is the single-byte key text.
//
// Blowfish: ECB over the text followed by PKCS#5 padding, the key being the
// first 16 bytes of the key text. CAST-128: CBC from an initial vector that
// is the encryption of a zero block, the last partial block XORed with the
// encryption of the last full cipher block; the key is the first 4 bytes of
// the key text (12 rounds), so the output has the length of the input.
//
// An empty key raises EOrvException before any cipher work. A wrong key
// never raises: Blowfish gives an empty output when the padding check fails,
// CAST-128 gives bytes of the right length.
void EncryptStreamBlowfish(const QByteArray& input, QByteArray& output, const QByteArray& key);
void DecryptStreamBlowfish(const QByteArray& input, QByteArray& output, const QByteArray& key);
void EncryptStreamCast128(const QByteArray& input, QByteArray& output, const QByteArray& key);
void DecryptStreamCast128(const QByteArray& input, QByteArray& output, const QByteArray& key);
void CopyPlainStream(const QByteArray& input, QByteArray& output);
