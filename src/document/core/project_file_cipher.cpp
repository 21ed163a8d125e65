#include "document/core/project_file_cipher.h"

#include "framework/base/orv_exception.h"

#include <nettle/blowfish.h>
#include <nettle/cast128.h>

#include <array>
#include <cstring>

namespace
{

constexpr int BlockSize = 8;
constexpr int BlowfishKeyLength = 16;
constexpr int Cast128KeyLength = 4;

using Block = std::array<quint8, BlockSize>;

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
        const QByteArray used = keyText.left(Cast128KeyLength);
        std::memcpy(key.data(), used.constData(), static_cast<size_t>(used.size()));
        cast5_set_key(&Context, key.size(), key.data());
    }
    void Encrypt(const quint8* in, quint8* out) const { cast128_encrypt(&Context, BlockSize, out, in); }
    cast128_ctx Context{};
};

// The CBC pass shared by both directions: the initial vector is E(0), and
// the tail is XORed with E(last full cipher block).
void Cast128Cbc(const QByteArray& input, QByteArray& output, const QByteArray& keyText, bool encrypt)
{
    const Cast128Key key(keyText);
    output = QByteArray(input.size(), Qt::Uninitialized);
    Block previous{};
    key.Encrypt(previous.data(), previous.data());
    const qsizetype full = input.size() / BlockSize * BlockSize;
    const quint8* in = Bytes(input);
    quint8* out = Bytes(output);
    for (qsizetype i = 0; i < full; i += BlockSize) {
        if (encrypt) {
            Block mixed;
            for (int j = 0; j < BlockSize; ++j)
                mixed[j] = in[i + j] ^ previous[j];
            key.Encrypt(mixed.data(), out + i);
            std::memcpy(previous.data(), out + i, BlockSize);
        } else {
            Block plain;
            cast128_decrypt(&key.Context, BlockSize, plain.data(), in + i);
            for (int j = 0; j < BlockSize; ++j)
                out[i + j] = plain[j] ^ previous[j];
            std::memcpy(previous.data(), in + i, BlockSize);
        }
    }
    if (full < input.size()) {
        Block stream;
        key.Encrypt(previous.data(), stream.data());
        for (qsizetype i = full; i < input.size(); ++i)
            out[i] = in[i] ^ stream[i - full];
    }
}

}  // namespace

void EncryptStreamBlowfish(const QByteArray& input, QByteArray& output, const QByteArray& key)
{
    const BlowfishKey context(key);
    const int padding = BlockSize - static_cast<int>(input.size() % BlockSize);
    QByteArray padded = input;
    padded.append(padding, static_cast<char>(padding));
    output = QByteArray(padded.size(), Qt::Uninitialized);
    blowfish_encrypt(&context.Context, static_cast<size_t>(padded.size()), Bytes(output), Bytes(padded));
}

void DecryptStreamBlowfish(const QByteArray& input, QByteArray& output, const QByteArray& key)
{
    const BlowfishKey context(key);
    output.clear();
    if (input.isEmpty() || input.size() % BlockSize != 0)
        return;
    QByteArray plain(input.size(), Qt::Uninitialized);
    blowfish_decrypt(&context.Context, static_cast<size_t>(input.size()), Bytes(plain), Bytes(input));
    const int padding = static_cast<quint8>(plain.back());
    if (padding < 1 || padding > BlockSize)
        return;
    for (qsizetype i = plain.size() - padding; i < plain.size(); ++i)
        if (static_cast<quint8>(plain[i]) != padding)
            return;
    plain.chop(padding);
    output = plain;
}

void EncryptStreamCast128(const QByteArray& input, QByteArray& output, const QByteArray& key)
{
    Cast128Cbc(input, output, key, true);
}

void DecryptStreamCast128(const QByteArray& input, QByteArray& output, const QByteArray& key)
{
    Cast128Cbc(input, output, key, false);
}

void CopyPlainStream(const QByteArray& input, QByteArray& output)
{
    output = input;
}
