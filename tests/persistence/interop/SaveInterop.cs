// Runs a real .NET binary formatter over SaveLoad.PlayerData (defined in the generated
// SaveInteropRecord.cs) for the save-stream tests and the benchmark:
//   print <record.dat>                      prints every member, one "name<TAB>value" line each
//   write <values.txt> <record.dat>         sets the listed members of a fresh record and writes it
//   bench <values.txt> <repetitions> <n>    median nanoseconds per write and per read
// Values: Boolean 0/1; Int32 and TimeSpan ticks in decimal; Single, Double and DateTime (ticks
// with the kind in the top two bits) as hexadecimal bits; strings "s:" and their UTF-8 bytes in
// hexadecimal; arrays "a:" and the elements joined by ','; the 2-D array "g:rows,columns:" and the
// elements row by row; null references "null".
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

sealed class RecordBinder : SerializationBinder {
  // Whatever library name the file carries, the record binds to our type.
  public override Type BindToType(string assemblyName, string typeName) {
    if (typeName == "SaveLoad+PlayerData") return typeof(SaveLoad.PlayerData);
    return null;
  }
}

static class SaveInterop {
  static readonly CultureInfo Inv = CultureInfo.InvariantCulture;

  static FieldInfo[] Members() {
    return typeof(SaveLoad.PlayerData).GetFields(BindingFlags.Instance | BindingFlags.Public);
  }

  static string Hex(byte[] b) {
    var sb = new StringBuilder(b.Length * 2);
    foreach (byte x in b) sb.Append(x.ToString("x2"));
    return sb.ToString();
  }

  static byte[] Unhex(string s) {
    var b = new byte[s.Length / 2];
    for (int i = 0; i < b.Length; ++i) b[i] = byte.Parse(s.Substring(2 * i, 2), NumberStyles.HexNumber, Inv);
    return b;
  }

  static string Scalar(object v) {
    if (v is bool) return (bool)v ? "1" : "0";
    if (v is int) return ((int)v).ToString(Inv);
    if (v is float) return BitConverter.ToUInt32(BitConverter.GetBytes((float)v), 0).ToString("x8");
    if (v is double) return ((ulong)BitConverter.DoubleToInt64Bits((double)v)).ToString("x16");
    if (v is DateTime) {
      var t = (DateTime)v;
      return ((ulong)t.Ticks | ((ulong)t.Kind << 62)).ToString("x16");
    }
    if (v is TimeSpan) return ((TimeSpan)v).Ticks.ToString(Inv);
    throw new ArgumentException("unknown member type " + v.GetType());
  }

  static string Format(object v) {
    if (v == null) return "null";
    if (v is string) return "s:" + Hex(Encoding.UTF8.GetBytes((string)v));
    if (v is bool[,]) {
      var g = (bool[,])v;
      var parts = new List<string>();
      for (int r = 0; r < g.GetLength(0); ++r)
        for (int c = 0; c < g.GetLength(1); ++c) parts.Add(g[r, c] ? "1" : "0");
      return "g:" + g.GetLength(0) + "," + g.GetLength(1) + ":" + string.Join(",", parts);
    }
    if (v is Array) {
      var a = (Array)v;
      var parts = new List<string>();
      foreach (object e in a) parts.Add(Scalar(e));
      return "a:" + string.Join(",", parts);
    }
    return Scalar(v);
  }

  static object ParseScalar(Type t, string s) {
    if (t == typeof(bool)) return s == "1";
    if (t == typeof(int)) return int.Parse(s, Inv);
    if (t == typeof(float)) return BitConverter.ToSingle(BitConverter.GetBytes(uint.Parse(s, NumberStyles.HexNumber, Inv)), 0);
    if (t == typeof(double)) return BitConverter.Int64BitsToDouble((long)ulong.Parse(s, NumberStyles.HexNumber, Inv));
    if (t == typeof(DateTime)) {
      ulong u = ulong.Parse(s, NumberStyles.HexNumber, Inv);
      return new DateTime((long)(u & 0x3FFFFFFFFFFFFFFFUL), (DateTimeKind)(u >> 62));
    }
    if (t == typeof(TimeSpan)) return new TimeSpan(long.Parse(s, Inv));
    throw new ArgumentException("unknown member type " + t);
  }

  static object Parse(Type t, string s) {
    if (s == "null") return null;
    if (t == typeof(string)) return Encoding.UTF8.GetString(Unhex(s.Substring(2)));
    if (t == typeof(bool[,])) {
      string[] head = s.Split(new[] { ':' }, 3);
      string[] lengths = head[1].Split(',');
      var g = new bool[int.Parse(lengths[0], Inv), int.Parse(lengths[1], Inv)];
      string[] cells = head[2].Length == 0 ? new string[0] : head[2].Split(',');
      for (int i = 0; i < cells.Length; ++i) g[i / g.GetLength(1), i % g.GetLength(1)] = cells[i] == "1";
      return g;
    }
    if (t.IsArray) {
      string body = s.Substring(2);
      string[] items = body.Length == 0 ? new string[0] : body.Split(',');
      Array a = Array.CreateInstance(t.GetElementType(), items.Length);
      for (int i = 0; i < items.Length; ++i) a.SetValue(ParseScalar(t.GetElementType(), items[i]), i);
      return a;
    }
    return ParseScalar(t, s);
  }

  static SaveLoad.PlayerData Load(Stream s) {
    var f = new BinaryFormatter();
    f.Binder = new RecordBinder();
    return (SaveLoad.PlayerData)f.Deserialize(s);
  }

  static SaveLoad.PlayerData FromValues(string path) {
    var d = new SaveLoad.PlayerData();
    var fields = new Dictionary<string, FieldInfo>();
    foreach (FieldInfo f in Members()) fields[f.Name] = f;
    foreach (string line in File.ReadAllLines(path)) {
      if (line.Length == 0) continue;
      string[] kv = line.Split('\t');
      FieldInfo field = fields[kv[0]];
      field.SetValue(d, Parse(field.FieldType, kv[1]));
    }
    return d;
  }

  static long Median(List<long> xs) {
    xs.Sort();
    return xs[xs.Count / 2];
  }

  static int Main(string[] args) {
    try {
      if (args.Length == 2 && args[0] == "print") {
        SaveLoad.PlayerData d;
        using (var s = File.OpenRead(args[1])) d = Load(s);
        var o = new StringBuilder();
        foreach (FieldInfo f in Members()) o.Append(f.Name).Append('\t').Append(Format(f.GetValue(d))).Append('\n');
        Console.Out.Write(o.ToString());
        return 0;
      }
      if (args.Length == 3 && args[0] == "write") {
        SaveLoad.PlayerData d = FromValues(args[1]);
        using (var s = File.Create(args[2])) new BinaryFormatter().Serialize(s, d);
        return 0;
      }
      if (args.Length == 4 && args[0] == "bench") {
        SaveLoad.PlayerData d = FromValues(args[1]);
        int reps = int.Parse(args[2], Inv), n = int.Parse(args[3], Inv);
        var f = new BinaryFormatter();
        var bytes = new MemoryStream();
        f.Serialize(bytes, d);
        byte[] file = bytes.ToArray();
        var writes = new List<long>();
        var reads = new List<long>();
        for (int r = 0; r < reps; ++r) {
          var w = Stopwatch.StartNew();
          for (int i = 0; i < n; ++i) {
            var m = new MemoryStream(16384);
            f.Serialize(m, d);
          }
          writes.Add(w.ElapsedTicks * 1000000000L / Stopwatch.Frequency / n);
          var t = Stopwatch.StartNew();
          for (int i = 0; i < n; ++i) Load(new MemoryStream(file, false));
          reads.Add(t.ElapsedTicks * 1000000000L / Stopwatch.Frequency / n);
        }
        Console.Out.Write("write_ns " + Median(writes) + "\nread_ns " + Median(reads) + "\nbytes " + file.Length + "\n");
        return 0;
      }
      Console.Error.WriteLine("usage: print <file> | write <values> <file> | bench <values> <repetitions> <n>");
      return 2;
    } catch (Exception e) {
      Console.Error.WriteLine(e.ToString());
      return 1;
    }
  }
}
