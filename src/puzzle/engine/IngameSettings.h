// The tuning settings of the moving pieces: speeds, accelerations and delays. Distances are in
// board units (a cell is 100 wide and high), times in seconds.
#pragma once

// Holds tuning values in one shared object, read and written through static accessors that each go
// through Instance. A setter therefore takes effect at the next read, and values set earlier are
// lost after Release, when the next access builds the defaults again. References obtained from
// Instance do not survive Release.
class IngameSettings {
public:
    /// The single instance, made with the defaults when first asked for.
    static IngameSettings& Instance();
    /// Drops the instance, so the next request makes it again.
    static void Release();

    static int DROP_LOOKAHEAD_DEPTH() { return Instance().drop_lookahead_depth; }
    // Like the other setters, stores the value as given, with no range check: zero and negative
    // numbers are kept.
    static void SetDROP_LOOKAHEAD_DEPTH(int v) { Instance().drop_lookahead_depth = v; }
    static float DROP_DIAGNAL_CORRECTION_FACTOR() { return Instance().drop_diagnal_correction_factor; }
    static void SetDROP_DIAGNAL_CORRECTION_FACTOR(float v) { Instance().drop_diagnal_correction_factor = v; }
    static float DROP_MAXVELOCITY() { return Instance().drop_maxvelocity; }
    static void SetDROP_MAXVELOCITY(float v) { Instance().drop_maxvelocity = v; }
    static float DROP_ACCELERATION() { return Instance().drop_acceleration; }
    static void SetDROP_ACCELERATION(float v) { Instance().drop_acceleration = v; }
    static float BOUNCING_VELOCITY_CORRECTION_FACTOR() { return Instance().bouncing_velocity_correction_factor; }
    static void SetBOUNCING_VELOCITY_CORRECTION_FACTOR(float v) { Instance().bouncing_velocity_correction_factor = v; }
    static float POP_DELAY_TIME() { return Instance().pop_delay_time; }
    static void SetPOP_DELAY_TIME(float v) { Instance().pop_delay_time = v; }
    static float SWAP_INITIAL_VELOCITY() { return Instance().swap_initial_velocity; }
    static void SetSWAP_INITIAL_VELOCITY(float v) { Instance().swap_initial_velocity = v; }
    static float MERGE_VELOCITY() { return Instance().merge_velocity; }
    static void SetMERGE_VELOCITY(float v) { Instance().merge_velocity = v; }
    static float INVINCIBLE_TIME() { return Instance().invincible_time; }
    static void SetINVINCIBLE_TIME(float v) { Instance().invincible_time = v; }
    static float BELT_VELOCITY() { return Instance().belt_velocity; }
    static void SetBELT_VELOCITY(float v) { Instance().belt_velocity = v; }
    static float SHAKE_TIME() { return Instance().shake_time; }
    static void SetSHAKE_TIME(float v) { Instance().shake_time = v; }
    static float ITEM_COMBINE_DELAY() { return Instance().item_combine_delay; }
    static void SetITEM_COMBINE_DELAY(float v) { Instance().item_combine_delay = v; }

    int drop_lookahead_depth = 9;
    // Equals the square root of two to four decimals, the ratio of a cell's diagonal, about 141.42
    // units, to its side of 100.
    float drop_diagnal_correction_factor = 1.4142f;
    float drop_maxvelocity = 3000.0f;
    // At this constant rate from rest, drop_maxvelocity of 3000 is reached after 2 seconds and
    // 3000 units, or 30 cells, so shorter falls stay below the cap.
    float drop_acceleration = 1500.0f;
    float bouncing_velocity_correction_factor = 0.1f;
    float pop_delay_time = 0.2f;
    float swap_initial_velocity = 250.0f;
    float merge_velocity = 1000.0f;
    float invincible_time = 0.2f;
    // At 500 units a second, a cell's width of 100 takes 0.2 seconds.
    float belt_velocity = 500.0f;
    float shake_time = 0.6f;
    float item_combine_delay = 1.0f;
};
