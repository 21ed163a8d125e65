/*
 * Enciphers and deciphers whole buffers with Nettle's Blowfish and CAST-128. Apart from the plain
 * copy, a public call checks the key text, builds a key context from its first bytes and then
 * works in 8-byte blocks. The Blowfish pair pads the text and checks the padding on the way back,
 * while the CAST-128 pair keeps the length and handles the leftover bytes separately. A key
 * context lives for one call, so calls share no state.
 */
#include "document/core/project_file_cipher.h"

#include "framework/base/orv_exception.h"

#include <nettle/blowfish.h>
#include <nettle/cast128.h>

#include <array>
#include <cstring>

namespace
{

// Both ciphers have 64-bit blocks, so one constant serves the two.
constexpr int BlockSize = 8;
constexpr int BlowfishKeyLength = 16;
constexpr int Cast128KeyLength = 4;

using Block = std::array<quint8, BlockSize>;

// Has to run before the key is used: with an empty key, the repeat loop in BlowfishKey would add
// nothing at each turn and never reach the minimum size.
void CheckKey(const QByteArray& key)
{
    if (key.isEmpty())
        throw EOrvException(
            QStringLiteral("Clé de chiffrement vide : le fichier de projet ne peut être traité."));
}

const quint8* Bytes(const QByteArray& data)
{
    return reinterpret_cast<const quint8*>(data.constData());
}

// The non-const data() detaches a shared buffer, so writing through this pointer leaves other
// copies of the array unchanged.
quint8* Bytes(QByteArray& data)
{
    return reinterpret_cast<quint8*>(data.data());
}

struct BlowfishKey
{
    explicit BlowfishKey(const QByteArray& keyText)
    {
        CheckKey(keyText);
        QByteArray key = keyText.left(BlowfishKeyLength);
        // The key schedule cycles through the key bytes, so a short key
        // repeated is the same key; the library wants at least 8 bytes.
        const QByteArray unit = key;
        // A key of three bytes, abc, grows to 6 and then to 9 bytes: abcabcabc.
        while (key.size() < BLOWFISH_MIN_KEY_SIZE)
            key += unit;
        // A weak key is still a usable key: the answer is ignored on purpose.
        (void)blowfish_set_key(&Context, static_cast<size_t>(key.size()), Bytes(key));
    }
    blowfish_ctx Context{};
};

struct Cast128Key
{
    explicit Cast128Key(const QByteArray& keyText)
    {
        CheckKey(keyText);
        // Zero-padded to the library's shortest key: the schedule pads with
        // zeros anyway and any key up to 80 bits runs 12 rounds.
        std::array<quint8, CAST5_MIN_KEY_SIZE> key{};
        // Leaves 1 to 4 bytes, so the copy fits the array and the bytes after it stay zero.
        const QByteArray used = keyText.left(Cast128KeyLength);
        std::memcpy(key.data(), used.constData(), static_cast<size_t>(used.size()));
        cast5_set_key(&Context, key.size(), key.data());
    }
    // in and out may be the same block; the callers encipher the vector and each output block in
    // place.
    void Encrypt(const quint8* in, quint8* out) const { cast128_encrypt(&Context, BlockSize, out, in); }
    cast128_ctx Context{};
};

// CBC with the initial vector E(0); the tail is XORed with E(last full
// cipher block) in both directions.
void Cast128Tail(const Cast128Key& key, const quint8* lastCipherBlock, const QByteArray& input,
                 QByteArray& output)
{
    // Rounds down to whole blocks: 20 bytes give 16 and leave 4 for the loop. When the size is a
    // multiple of 8 the loop does nothing.
    const qsizetype full = input.size() / BlockSize * BlockSize;
    Block stream;
    key.Encrypt(lastCipherBlock, stream.data());
    // XOR undoes itself, so one loop serves both directions as long as both pass the same last
    // cipher block.
    for (qsizetype i = full; i < input.size(); ++i)
        Bytes(output)[i] = Bytes(input)[i] ^ stream[i - full];
}

void Cast128Encrypt(const QByteArray& input, QByteArray& output, const QByteArray& keyText)
{
    const Cast128Key key(keyText);
    // output is replaced before input is read, so the two must be different objects.
    output = QByteArray(input.size(), Qt::Uninitialized);
    Block iv{};
    key.Encrypt(iv.data(), iv.data());
    const quint8* previous = iv.data();
    const qsizetype full = input.size() / BlockSize * BlockSize;
    const quint8* in = Bytes(input);
    quint8* out = Bytes(output);
    for (qsizetype i = 0; i < full; i += BlockSize) {
        for (int j = 0; j < BlockSize; ++j)
            out[i + j] = in[i + j] ^ previous[j];
        key.Encrypt(out + i, out + i);
        // Points into output, so the next block chains on the cipher bytes just written. With
        // fewer than 8 bytes of input the loop never runs and the tail uses the initial vector.
        previous = out + i;
    }
    Cast128Tail(key, previous, input, output);
}

void Cast128Decrypt(const QByteArray& input, QByteArray& output, const QByteArray& keyText)
{
    const Cast128Key key(keyText);
    output = QByteArray(input.size(), Qt::Uninitialized);
    Block iv{};
    key.Encrypt(iv.data(), iv.data());
    const qsizetype full = input.size() / BlockSize * BlockSize;
    const quint8* in = Bytes(input);
    quint8* out = Bytes(output);
    // Every block deciphers alone; the chaining is a XOR afterwards.
    cast128_decrypt(&key.Context, static_cast<size_t>(full), out, in);
    for (qsizetype i = 0; i < full; i += BlockSize) {
        // The preceding cipher block is taken from input, because output already holds deciphered
        // bytes at this point.
        const quint8* previous = i == 0 ? iv.data() : in + i - BlockSize;
        for (int j = 0; j < BlockSize; ++j)
            out[i + j] ^= previous[j];
    }
    Cast128Tail(key, full == 0 ? iv.data() : in + full - BlockSize, input, output);
}

}  // namespace

void EncryptStreamBlowfish(const QByteArray& input, QByteArray& output, const QByteArray& key)
{
    const BlowfishKey context(key);
    // Goes from 1 to 8, never 0: 13 bytes get three bytes of value 3, and 16 bytes get a whole
    // extra block of eights. The last byte thus always tells how much to cut.
    const int padding = BlockSize - static_cast<int>(input.size() % BlockSize);
    QByteArray padded = input;
    padded.append(padding, static_cast<char>(padding));
    output = QByteArray(padded.size(), Qt::Uninitialized);
    blowfish_encrypt(&context.Context, static_cast<size_t>(padded.size()), Bytes(output), Bytes(padded));
}

void DecryptStreamBlowfish(const QByteArray& input, QByteArray& output, const QByteArray& key)
{
    const BlowfishKey context(key);
    // Cleared first, so that each early return below hands back an empty output. For that reason
    // input must be another object.
    output.clear();
    if (input.isEmpty() || input.size() % BlockSize != 0)
        return;
    QByteArray plain(input.size(), Qt::Uninitialized);
    blowfish_decrypt(&context.Context, static_cast<size_t>(input.size()), Bytes(plain), Bytes(input));
    const int padding = static_cast<quint8>(plain.back());
    if (padding < 1 || padding > BlockSize)
        return;
    // Each padding byte has to hold the count: an ending of 03 03 03 is cut, one of 05 03 03 is
    // refused.
    for (qsizetype i = plain.size() - padding; i < plain.size(); ++i)
        if (static_cast<quint8>(plain[i]) != padding)
            return;
    // An enciphered empty text also ends as an empty output, so the caller cannot tell it from a
    // failed check.
    plain.chop(padding);
    output = plain;
}

void EncryptStreamCast128(const QByteArray& input, QByteArray& output, const QByteArray& key)
{
    Cast128Encrypt(input, output, key);
}

void DecryptStreamCast128(const QByteArray& input, QByteArray& output, const QByteArray& key)
{
    Cast128Decrypt(input, output, key);
}

void CopyPlainStream(const QByteArray& input, QByteArray& output)
{
    output = input;
}
