#pragma once
// Many small records that are alike (the compact pages of one document)
// kept in fewer bytes: each is deflated against a dictionary made of the
// first records, so that what every record repeats (the labels, the layout
// of the lines) is kept once, and a record costs little more than what is
// its own. The first records, which make the dictionary, stay as they are.
#include <QByteArray>
#include <memory>

class TLikeRecords {
public:
    TLikeRecords();
    ~TLikeRecords();
    TLikeRecords(const TLikeRecords&) = delete;
    TLikeRecords& operator=(const TLikeRecords&) = delete;

    QByteArray pack(const QByteArray& record);
    // The record as it was packed here; bytes that are not one of them give
    // std::runtime_error.
    QByteArray unpack(const QByteArray& packed) const;

    // The dictionary: up to this many bytes of the first records.
    static constexpr int kDictionarySize = 24 * 1024;

private:
    struct Deflater;
    QByteArray dictionary_;
    bool dictionaryDone_ = false;
    std::unique_ptr<Deflater> deflater_;
};
