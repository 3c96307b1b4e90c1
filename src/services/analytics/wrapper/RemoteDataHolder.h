/*
 * Declares a base that stores JSON text and leaves the reading of it to a subclass, with an
 * example that reads two fields.
 */
#pragma once

#include <string>

#include "engine/scene/Asset.h"

namespace bb {

inline namespace HalcyxFirebase {

// Holds settings that arrive from a server as JSON.
class FirebaseRemoteDataHolderBase : public Asset {
public:
    virtual void SetData(const std::string& jsonData);

    const std::string& RawJsonData() const { return _rawJsonData; }
    bool HasValidData() const { return _hasValidData; }

    Event<> OnDataSet;

protected:
    // Throws when it cannot be understood.
    virtual void DataChanged(const std::string& jsonData) = 0;

private:
    std::string _rawJsonData;
    // Set by the first successful read, and not cleared afterwards.
    bool _hasValidData = false;
};

class RemoteDataHolderExample final : public FirebaseRemoteDataHolderBase {
public:
    struct FBRemoteDataSet {
        static void Describe(Type<FBRemoteDataSet>& type);

        int IntExample = 0;
        std::string StringExample;
    };

    // Matches the outer object of the JSON: a DataSet object with intExample 3 inside gives
    // Data.IntExample 3.
    struct DataHolder {
        static void Describe(Type<DataHolder>& type) { type.Field("DataSet", &DataHolder::DataSet); }

        FBRemoteDataSet DataSet;
    };

    // Holds the defaults until the first successful read, and is then replaced as a whole.
    FBRemoteDataSet Data;

private:
    void DataChanged(const std::string& jsonData) override;
};

} // namespace HalcyxFirebase

} // namespace bb
