// The project-file ciphers on a 5 MB document, both ways, next to the
// cipher library's bare call over the same bytes in the same run, in the
// code's own mode: ECB for Blowfish, CBC for CAST-128.
#include "document/core/project_file_cipher.h"

#include <nettle/blowfish.h>
#include <nettle/cast128.h>
#include <nettle/cbc.h>

#include <benchmark/benchmark.h>

namespace
{

constexpr int Size = 5 * 1024 * 1024;
const QByteArray Key = "0123456789ABCDEF0123456789ABCDEF";  // made up

// Builds the text once and returns the same bytes on every call, so the making of it is paid
// before the loops. The filler overshoots, is cut at Size - 7, and the seven characters of the
// closing tag bring it to exactly 5,242,880 bytes. The cut may fall inside an element, which
// matters to no cipher but would to an XML parser.
const QByteArray& Document()
{
    static const QByteArray text = [] {
        QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root>";
        const QByteArray element = "<Value Value=\"12.5\" ValueDouble=\"12.5\" DefMod=\"12.5\" Mod=\"0\"/>";
        while (bytes.size() < Size - 7)
            bytes += element;
        bytes.truncate(Size - 7);
        return bytes + "</Root>";
    }();
    return text;
}

// The cipher is a template argument, so each benchmark gets its own instance of the loop. The
// output lives outside the loop and is handed back to the cipher on each pass.
template <void (*Cipher)(const QByteArray&, QByteArray&, const QByteArray&)>
void Run(benchmark::State& state, const QByteArray& input)
{
    QByteArray output;
    for (auto _ : state) {
        Cipher(input, output, Key);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(state.iterations() * input.size());
}

void BM_BlowfishEncrypt(benchmark::State& state)
{
    Run<EncryptStreamBlowfish>(state, Document());
}

void BM_BlowfishDecrypt(benchmark::State& state)
{
    QByteArray stored;
    // Enciphered before the loop starts, so that only the way back is timed.
    EncryptStreamBlowfish(Document(), stored, Key);
    Run<DecryptStreamBlowfish>(state, stored);
}

void BM_Cast128Encrypt(benchmark::State& state)
{
    Run<EncryptStreamCast128>(state, Document());
}

void BM_Cast128Decrypt(benchmark::State& state)
{
    QByteArray stored;
    EncryptStreamCast128(Document(), stored, Key);
    Run<DecryptStreamCast128>(state, stored);
}

void BM_BareBlowfishEcb(benchmark::State& state)
{
    blowfish_ctx context;
    // Only the first 16 of the key's 32 characters are used. The key schedule is made once,
    // outside the timing, whereas Run passes the key with each call.
    blowfish_set_key(&context, 16, reinterpret_cast<const uint8_t*>(Key.constData()));
    const QByteArray input = Document();
    QByteArray output(input.size(), Qt::Uninitialized);
    for (auto _ : state) {
        // The call takes whole 8-byte blocks only; the document's size is a multiple of 8, so no
        // padding is needed.
        blowfish_encrypt(&context, static_cast<size_t>(input.size()),
                         reinterpret_cast<uint8_t*>(output.data()),
                         reinterpret_cast<const uint8_t*>(input.constData()));
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(state.iterations() * input.size());
}

// Gives CAST-128 the untyped context that cbc_encrypt expects of its block function.
void Cast128Blocks(const void* context, size_t length, uint8_t* out, const uint8_t* in)
{
    cast128_encrypt(static_cast<const cast128_ctx*>(context), length, out, in);
}

void BM_BareCast128Cbc(benchmark::State& state)
{
    cast128_ctx context;
    const uint8_t key[5] = {'0', '1', '2', '3', 0};
    cast5_set_key(&context, sizeof key, key);
    const QByteArray input = Document();
    QByteArray output(input.size(), Qt::Uninitialized);
    // Rounded down to whole blocks, as CBC requires; here 5,242,880 / 8 = 655,360 blocks with
    // nothing left over.
    const auto length = static_cast<size_t>(input.size()) / CAST128_BLOCK_SIZE * CAST128_BLOCK_SIZE;
    for (auto _ : state) {
        // cbc_encrypt leaves the last cipher block in the vector, so each pass needs a fresh one
        // to do the same work.
        uint8_t vector[CAST128_BLOCK_SIZE] = {};
        cbc_encrypt(&context, &Cast128Blocks, CAST128_BLOCK_SIZE, vector, length,
                    reinterpret_cast<uint8_t*>(output.data()),
                    reinterpret_cast<const uint8_t*>(input.constData()));
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(state.iterations() * input.size());
}

}  // namespace

BENCHMARK(BM_BareBlowfishEcb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlowfishEncrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlowfishDecrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCast128Cbc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cast128Encrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cast128Decrypt)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
